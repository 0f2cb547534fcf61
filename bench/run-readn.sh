#!/bin/bash
# Reading 1,000,000 LWA point records: the suite's line reader with the
# formatted-record library, the same formatted reads in gfortran, and
# `wc -l` of the file as the floor.
#
# usage: bench/run-readn.sh [BIN_DIR] [RECORDS]
#   BIN_DIR  where wsp_readn_bench is (default: build/bench/bin; build it with
#            cmake --preset bench && cmake --build --preset bench)
#   RECORDS  number of SA30 records (default 1000000)
#
# Besides the three figures it shows the line layer alone (getline) and
# the line reader alone (readn), to see where the time goes. The machine
# should be quiet: the figures are the best of a few runs.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bench/bin}
records=${2:-1000000}
runs=3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin/wsp_readn_bench" gen "$records" "$work/BENCH.LWA"
gfortran -O2 -o "$work/readn_bench" "$here/readn_bench.f90"

# best wall time of $runs runs in milliseconds; the command's output goes
# to $work/out.<label>
best_ms() {
    local label=$1
    shift
    local best=
    for ((r = 0; r < runs; ++r)); do
        local t0 t1
        t0=$(date +%s%N)
        "$@" > "$work/out.$label"
        t1=$(date +%s%N)
        local ms=$(((t1 - t0) / 1000000))
        if [[ -z $best || $ms -lt $best ]]; then best=$ms; fi
    done
    echo "$best"
}

ours=$(best_ms ours "$bin/wsp_readn_bench" read "$work/BENCH.LWA")
lines=$(best_ms lines "$bin/wsp_readn_bench" lines "$work/BENCH.LWA")
readn=$(best_ms readn "$bin/wsp_readn_bench" readn "$work/BENCH.LWA")
gf=$(best_ms gfortran "$work/readn_bench" "$work/BENCH.LWA")
wc=$(best_ms wc wc -l "$work/BENCH.LWA")

if ! cmp -s "$work/out.ours" "$work/out.gfortran"; then
    echo "results differ:" >&2
    cat "$work/out.ours" "$work/out.gfortran" >&2
    exit 1
fi

echo "records:               $records ($(stat -c %s "$work/BENCH.LWA") bytes)"
echo "result (both):        $(cat "$work/out.ours")"
echo "readn + fmtrec::read:  $ours ms"
echo "  (getline alone:       $lines ms)"
echo "  (readn alone:         $readn ms)"
echo "gfortran READ:         $gf ms"
echo "wc -l:                 $wc ms"
awk -v o="$ours" -v g="$gf" -v w="$wc" 'BEGIN {
    if (o < 1) o = 1; if (w < 1) w = 1;
    printf "gfortran / ours:       %.1f (target at least 5)\n", g / o;
    printf "ours / wc -l:          %.1f (target at most 3)\n", o / w;
}'

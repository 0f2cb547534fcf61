#!/bin/bash
# Benchmark of FEROX (not a test): generates a data set of 1000 profiles of
# 1000 points each, runs FEROX on it with the input listing switched on and
# reports elapsed time and peak memory (/usr/bin/time -v) beside the time
# `wc -l` needs to read the same file, and the reader alone (the reader's
# test driver, wspein on the same file with the same listing).
#
#   export/bench/ferox-bench.sh [BIN_DIR]
#
# BIN_DIR holds FEROX and wsp_reader_driver; default: build/bench/bin, else
# build/default/bin.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bin="${1:-}"
if [ -z "$bin" ]; then
  for d in "$root/build/bench/bin" "$root/build/default/bin"; do
    [ -x "$d/FEROX" ] && { bin="$d"; break; }
  done
fi
[ -n "$bin" ] && [ -x "$bin/FEROX" ] || { echo "FEROX not found; build first or name the bin folder" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/ferox-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"

/usr/bin/python3 - <<'PY'
def rec(*fields):
    line = [' '] * 120
    for col, text in fields:
        line[col - 1:col - 1 + len(text)] = text
    return ''.join(line).rstrip()

out = ["10BENCHMARK 1000 X 1000", "11IST", "12VARIANTE", "13BENCH",
       rec((1, "14"), (3, "10"), (5, " 1"), (7, " 0"), (9, "1000"), (22, "000")), "15"]
for i in range(1000):
    st = 100000.0 - 10.0 * i
    d = 0.0 if i == 999 else 10.0
    out.append(rec((1, "20"), (3, "%10.2f" % st), (13, "1000"), (17, "%8.2f" % d), (25, "%8.2f" % d),
                   (33, "%8.2f" % d)))
    out.append(rec((1, "21"), (13, "%8.2f" % 50.0), (21, "%8.2f" % 20), (29, "%8.2f" % 35), (37, "%8.2f" % 25)))
    for j in range(1000):
        y = 0.1 * j
        z = 100.0 + abs(j - 500) * 0.01
        code = "LU" if j == 100 else "RU" if j == 900 else ""
        out.append(rec((1, "30"), (3, "%10.2f" % st), (13, "%12.3f" % y), (25, "%12.3f" % z), (38, code)))
out.append(rec((1, "40"), (3, " 1"), (5, " 1"), (7, "%8.2f" % 104.0)))
out.append(rec((1, "90"), (13, "%8.2f" % 50.0), (21, "%8.2f" % 20), (29, "%8.2f" % 35), (37, "%8.2f" % 25)))
out.append("99")
with open("BENCH.WSP", "w", newline="") as f:
    f.write("\r\n".join(out) + "\r\n")
PY

measure() {  # label, command...
  local label="$1"; shift
  /usr/bin/time -v "$@" > /dev/null 2> time.txt || true
  local el rss
  el="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' time.txt)"
  rss="$(sed -n 's/.*Maximum resident set size (kbytes): //p' time.txt)"
  printf '%-28s elapsed %-10s peak memory %8s kB\n' "$label" "$el" "$rss"
}

echo "data set: 1000 profiles x 1000 points, $(wc -l < BENCH.WSP) lines, $(wc -c < BENCH.WSP) bytes"
measure "wc -l" wc -l BENCH.WSP
if [ -x "$bin/wsp_reader_driver" ]; then
  measure "reader (wspein)" "$bin/wsp_reader_driver" BENCH.WSP reader.lst reader.err reader.log
fi
measure "FEROX BENCH R-S" "$bin/FEROX" BENCH R-S
echo "FEROX wrote $(ls BENCH*.PRF | wc -l) profile files; listing $(wc -l < FEROX.ERG) lines; exit log:"
sed 's/\r$//; s/^/  /' FEROX.LOG | tail -3

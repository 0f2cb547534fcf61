#!/bin/bash
# Runs FEROX on a copy of the bundled example DEMO.WSP (the Musterbach, five
# cross sections with a bridge) in a temporary directory and lists the files
# it writes: one profile file per cross section (DEMO_nnn.PRF), the state
# file DEMO_.ZST, the reach file DEMO_.STR, the loss file VERLUSTE.TMP, and
# FEROX's listing, error and log files.
#
# FEROX is taken from $FEROX, else from the installed programs (PATH), else
# from the build tree (build/default/bin). The directory is kept; its path
# is printed at the end.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

exe="${FEROX:-}"
if [ -z "$exe" ]; then
  if command -v FEROX >/dev/null 2>&1; then
    exe="$(command -v FEROX)"
  elif [ -x "$here/../../build/default/bin/FEROX" ]; then
    exe="$here/../../build/default/bin/FEROX"
  fi
fi
if [ -z "$exe" ] || [ ! -x "$exe" ]; then
  echo "FEROX not found: build it (cmake --preset default && cmake --build --preset default)," >&2
  echo "install it, or name it in FEROX=/path/to/FEROX" >&2
  exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/ferox-demo-XXXXXX")"
cp "$here/DEMO.WSP" "$work/"
cd "$work"
status=0
"$exe" DEMO MUSTERBACH-IST || status=$?

echo "FEROX DEMO MUSTERBACH-IST in $work (exit status $status)"
echo
echo "Files written:"
for f in *; do
  [ "$f" = DEMO.WSP ] && continue
  printf '  %-14s %6d bytes\n' "$f" "$(wc -c < "$f")"
done
echo
echo "FEROX.LOG:"
sed 's/\r$//; s/^/  /' FEROX.LOG
exit "$status"

#!/bin/bash
# Runs OSTAVIN on a copy of the bundled example in a temporary directory:
# BACH.WSP (four cross sections of a brook) is widened with the surveyed
# points of BACH.ERW and written as BACH_NEU.WSP, as OSTAVIN.CTR names them.
#
# OSTAVIN is taken from $OSTAVIN, else from the installed programs (PATH),
# else from the build tree (build/default/bin). The directory is kept; its
# path is printed at the end.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

exe="${OSTAVIN:-}"
if [ -z "$exe" ]; then
  if command -v OSTAVIN >/dev/null 2>&1; then
    exe="$(command -v OSTAVIN)"
  elif [ -x "$here/../../build/default/bin/OSTAVIN" ]; then
    exe="$here/../../build/default/bin/OSTAVIN"
  fi
fi
if [ -z "$exe" ] || [ ! -x "$exe" ]; then
  echo "OSTAVIN not found: build it (cmake --preset default && cmake --build --preset default)," >&2
  echo "install it, or name it in OSTAVIN=/path/to/OSTAVIN" >&2
  exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/ostavin-demo-XXXXXX")"
cp "$here/BACH.WSP" "$here/BACH.ERW" "$here/OSTAVIN.CTR" "$work/"
cd "$work"
status=0
"$exe" || status=$?

echo "OSTAVIN in $work (exit status $status)"
echo
echo "OSTAVIN.LOG:"
sed 's/\r$//; s/^/  /' OSTAVIN.LOG
echo
echo "BACH_NEU.WSP:"
sed 's/\r$//; s/^/  /' BACH_NEU.WSP
exit "$status"

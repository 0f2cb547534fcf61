#!/bin/bash
# Opens a dialog window on a copy of the example data:
#
#     bash examples/dialogs/run.sh PARVEX    # or TOLBRIN, GOLMIRA
#
# A dialog reads KOPF.TXT and its tool's control file from its own program
# directory and starts its tool from there, and the tool runs in the current
# directory. So the dialog, its tool and the data are copied into one fresh
# folder (DLG_WORKDIR when set, else a new temporary folder), and the dialog
# is started there. The programs are taken from WSP_BIN when set, else from
# the directory of the installed dialog, else from build/default/bin.
# KOPF.TXT names xdg-open as the viewer (its fifth line).
set -euo pipefail
tool=${1:-PARVEX}
case $tool in
  PARVEX|TOLBRIN|GOLMIRA) ;;
  *) echo "usage: $0 PARVEX|TOLBRIN|GOLMIRA" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
bin=${WSP_BIN:-}
if [ -z "$bin" ]; then
  if command -v "${tool}_dlg" >/dev/null; then
    bin=$(dirname "$(command -v "${tool}_dlg")")
  else
    bin=$here/../../build/default/bin
  fi
fi
dir=${DLG_WORKDIR:-$(mktemp -d)}
mkdir -p "$dir"

case $tool in
  PARVEX)  cp "$here"/../parvex/* "$dir"/ ;;
  TOLBRIN) cp "$here"/../tolbrin/* "$dir"/ ;;
  GOLMIRA) cp "$here"/../tolbrin/BASIC.LWA "$here"/../tolbrin/BASIC.ERG "$dir"/ ;;
esac
cp "$here"/KOPF.TXT "$here"/GOLMIRA.CTR "$here"/VARIANTEN.VTA "$here"/KONTROLLE.CTA "$here"/*.txt "$dir"/
cp "$bin/${tool}_dlg" "$dir"/
if [ -x "$bin/$tool" ]; then cp "$bin/$tool" "$dir"/; fi

echo "Ordner: $dir"
cd "$dir"
exec "./${tool}_dlg"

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

# The example's own files, never what else lies in its folder (a run of
# the example there leaves its outputs beside them).
p=$here/../parvex
t=$here/../tolbrin
case $tool in
  PARVEX)  cp "$p"/KOPF.TXT "$p"/PARVEX.CTR "$p"/VGL.CTR "$p"/NULL.ERG "$p"/VARA.ERG "$p"/VARB.ERG "$dir"/ ;;
  TOLBRIN) cp "$t"/KOPF.TXT "$t"/TOLBRIN.CTR "$t"/PRF.CTR "$t"/BASIC.LWA "$t"/BASIC.ERG "$dir"/ ;;
  GOLMIRA) cp "$t"/BASIC.LWA "$t"/BASIC.ERG "$dir"/ ;;
esac
cp "$here"/KOPF.TXT "$here"/GOLMIRA.CTR "$here"/VARIANTEN.VTA "$here"/KONTROLLE.CTA \
   "$here"/GOLMIRA.txt "$here"/PARVEX.txt "$here"/TOLBRIN.txt "$dir"/
cp "$bin/${tool}_dlg" "$dir"/
if [ -x "$bin/$tool" ]; then cp "$bin/$tool" "$dir"/; fi

echo "Ordner: $dir"
cd "$dir"
exec "./${tool}_dlg"

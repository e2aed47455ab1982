#!/usr/bin/env bash
# The fabrication package of the demo board read by gerbv: every Gerber and drill file without a
# complaint, all of them stacked into one picture (kept in WORK_DIR/stack.png to look at).
# usage: fab_interop.sh KUPROVA_CLI EXAMPLES_DIR WORK_DIR
set -euo pipefail
command -v gerbv >/dev/null || { echo "gerbv is not installed"; exit 77; }
command -v unzip >/dev/null || { echo "unzip is not installed"; exit 77; }
cli=$1 examples=$2 work=$3

rm -rf "$work" && mkdir -p "$work" && cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# gerbv exits 0 even on files it cannot read; anything on its stderr counts as a complaint.
gerbv_quiet() {
  local err
  err=$(gerbv "$@" 2>&1 >/dev/null) || { fail "gerbv $* exited $?"; return; }
  [ -z "$err" ] || fail "gerbv $*: $err"
}

"$cli" fab "$examples/demo.LAY" demo.zip >/dev/null
mkdir files && (cd files && unzip -q ../demo.zip)
layers=()
for f in files/*; do
  # The job file is JSON for the board house's software, not a layer.
  [ "${f##*.}" = gbrjob ] && continue
  # Rendered, which reads the whole file (gerbv's RS-274X writer would crash on the empty clear
  # section that ends the print layers, see gerbv_interop.sh).
  gerbv_quiet -x png -D 100 -o "$f.png" "$f"
  [ -s "$f.png" ] || fail "$f: no picture"
  layers+=("$f")
done
[ "${#layers[@]}" -eq 8 ] || fail "expected 8 layer files, got ${#layers[@]}"
# gerbv draws the first file on top: drill, outline, print, mask, copper, component side first.
stack=(files/demo.DRL files/demo.GKO files/demo.GTO files/demo.GTS files/demo.GTL
       files/demo.GBO files/demo.GBS files/demo.GBL)
gerbv_quiet -x png -D 150 -B 0 -o stack.png "${stack[@]}"

[ "$failures" -eq 0 ] && echo "gerbv read every file of the package" || exit 1

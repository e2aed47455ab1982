#!/usr/bin/env bash
# The fabrication package of the demo board read by gerbv: every Gerber and drill file without a
# complaint, all of them stacked into one picture (kept in WORK_DIR/stack.png to look at).
# usage: fab_interop.sh KUPROVA_CLI EXAMPLES_DIR WORK_DIR
set -euo pipefail
command -v gerbv >/dev/null || { echo "gerbv is not installed"; exit 77; }
command -v unzip >/dev/null || { echo "unzip is not installed"; exit 77; }
cli=$1 examples=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)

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

# Aligned across layers as gerbv reads them: every hole of the drill file lies where a copper
# layer clears a drill hole of that size (pads without a hole clear nothing, "C0"), and the
# outline is the board's edge, 100 x 80 mm, from the origin.
for f in GTL GBL; do gerbv_quiet -x rs274x -o "$f.back" "files/demo.$f"; done
gerbv_quiet -x drill -o DRL.back files/demo.DRL
# (one file at a time: the polarity at the end of one is not the start of the next)
for f in GTL.back GBL.back; do awk -f "$here/gerber_normalise.awk" "$f"; done |
  awk '$1 == "F" && $2 == "C" && $3 != "C0" { print substr($3, 2), $4, $5 }' | sort -u >copper.holes
awk -f "$here/drill_normalise.awk" DRL.back | sort -u >drill.holes
# gerbv writes drill diameters in thousandths of an inch: compare positions exactly, sizes to 0.03.
join -j1 <(awk '{ print $2 "," $3, $1 }' copper.holes | sort) \
  <(awk '{ print $2 "," $3, $1 }' drill.holes | sort) |
  awk '{ d = $2 - $3; if (d > 3 || d < -3) bad++ } END { print NR, bad + 0 }' >matched
read -r matched badsize <matched
[ "$matched" -eq "$(wc -l <drill.holes)" ] && [ "$matched" -eq "$(wc -l <copper.holes)" ] ||
  fail "drill holes and copper clearances differ: $matched matched, $(wc -l <drill.holes) holes, $(wc -l <copper.holes) clearances"
[ "$badsize" -eq 0 ] || fail "$badsize holes differ in size from their copper clearance"
[ "$matched" -ge 40 ] || fail "expected the demo board's 43 holes, matched $matched"
awk -f "$here/gerber_normalise.awk" files/demo.GKO | sort >outline
printf '%s\n' "S D C20 0 0 10000 0" "S D C20 0 8000 0 0" "S D C20 10000 0 10000 8000" \
  "S D C20 10000 8000 0 8000" | diff - outline >/dev/null || fail "outline: $(cat outline)"
# gerbv draws the first file on top: drill, outline, print, mask, copper, component side first.
stack=(files/demo.DRL files/demo.GKO files/demo.GTO files/demo.GTS files/demo.GTL
       files/demo.GBO files/demo.GBS files/demo.GBL)
gerbv_quiet -x png -D 150 -B 0 -o stack.png "${stack[@]}"

[ "$failures" -eq 0 ] && echo "gerbv read every file of the package" || exit 1

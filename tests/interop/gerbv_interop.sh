#!/usr/bin/env bash
# Exports every layer and the drill data of the demo board and has gerbv read them back: gerbv
# must read every file without a complaint, draw exactly what the file means (compared after
# gerbv writes it out again in its own units and format), and the board's known features must be
# where they belong. usage: gerbv_interop.sh KUPROVA_CLI EXAMPLES_DIR WORK_DIR
set -euo pipefail
command -v gerbv >/dev/null || { echo "gerbv is not installed"; exit 77; }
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

normalise() { awk -f "$here/gerber_normalise.awk" "$1" | sort; }

for layer in copper1 print1 mask1 copper2 print2 mask2; do
  "$cli" gerber "$examples/demo.LAY" "$layer.gbr" --layer "$layer"
  gerbv_quiet -x png -D 200 -o "$layer.png" "$layer.gbr"
  # gerbv's own writer (not its reader) crashes on a clear-polarity section with nothing in it,
  # which the print layers end with when they have no pads; leave that empty tail out of the
  # copy it writes back, as it draws nothing.
  tr -d '\r' <"$layer.gbr" | sed -z 's/%LNAUGENFREISTANZEN\*%\n%LPC\*%\nM02\*\n$/M02*\n/' \
    >"$layer.forback.gbr"
  gerbv_quiet -x rs274x -o "$layer.back.gbr" "$layer.forback.gbr"
  normalise "$layer.gbr" >"$layer.ours"
  normalise "$layer.back.gbr" >"$layer.theirs"
  [ -s "$layer.ours" ] || fail "$layer: nothing drawn"
  # gerbv also reads "C, 0.20"; other readers reject the blank, so hold to the strict syntax.
  tr -d '\r' <"$layer.gbr" | grep '^%ADD' | grep -Ev '^%ADD[1-9][0-9]*(C,[0-9]+\.[0-9]{2}(X[0-9]+\.[0-9]{2})?|R,[0-9]+\.[0-9]{2}X[0-9]+\.[0-9]{2})\*%$' &&
    fail "$layer: aperture definitions out of syntax"
  # gerbv closes open contours silently; the format wants every region closed by the file.
  awk -f "$here/gerber_normalise.awk" "$layer.gbr" | awk '
    function check() { if (n && (fx != lx || fy != ly)) { open++; print "open region ending " lx " " ly } n = 0 }
    $1 == "E" { if (!n) { fx = $3; fy = $4 } lx = $5; ly = $6; n++; next }
    { check() }
    END { check(); exit open ? 1 : 0 }' >"$layer.open" || fail "$layer: $(head -3 "$layer.open")"
  diff -u "$layer.ours" "$layer.theirs" >"$layer.diff" ||
    fail "$layer: gerbv reads something else: $(head -20 "$layer.diff")"
done
"$cli" gerber "$examples/demo.LAY" marks.gbr --layer copper1 --drill-marks
gerbv_quiet -x rs274x -o marks.back.gbr marks.gbr

has() {  # has FILE PATTERN WHAT
  grep -qx -- "$2" "$1" || fail "$3 (no line '$2' in $1)"
}
count() { grep -c -- "$2" "$1" || true; }

# Read back as gerbv understood it, in hundredths of a millimetre. The demo board is 100 x 80 mm;
# copper 1 is mirrored, so x is 10000 - x of the layout and y is 8000 + y.
back=copper1.theirs
has $back "F D C500H320 9600 7600" "mounting ring at (400, -400) as a 5.00 mm flash with a 3.20 mm hole"
has $back "F D R140X280 7968 5460" "pin 1 of IC1 as a 1.40 x 2.80 mm rectangle"
has $back "F C C80 7968 5460" "drill hole of pin 1 of IC1 cleared with 0.80 mm"
has $back "F C C100 1872 6476" "drill hole of J1 cleared with 1.00 mm"
has $back "F D R170X170 1872 6476" "J1 pad as a 1.70 mm square"
has $back "S D C20 10000 0 0 0" "board outline with the 0.20 mm pen"
regions=$(count $back '^R D')
[ "$regions" -ge 20 ] || fail "copper1: expected the oblong and octagon pads and the area as regions, got $regions"
[ "$(count $back '^R C')" -eq 0 ] || fail "copper1: no region belongs in clear polarity"
pads1=$(count $back '^F C ')
[ "$pads1" -eq 33 ] || fail "copper1: expected 33 cleared drill holes, got $pads1"
has marks.back.gbr '%LPC\*%' "marks: clear polarity"
[ "$(awk -f "$here/gerber_normalise.awk" marks.back.gbr | grep -c '^F C C30 ')" -eq 33 ] ||
  fail "marks: expected 33 centre marks of 0.30 mm"

# The mask: the board dark, then one opening of the pad's own size per pad of side 1, no holes.
back=mask1.theirs
[ "$(count $back '^R D')" -eq 1 ] || fail "mask1: expected the one board region in dark polarity"
has $back "E D 0 8000 10000 8000" "mask1: board region edge"
openings=$(($(count $back '^F C ') + $(count $back '^R C')))
[ "$openings" -eq 33 ] || fail "mask1: expected 33 openings, got $openings"
has $back "F C R140X280 7968 5460" "mask1: opening of pin 1 of IC1"
grep -q '^F C C[0-9]*H' $back && fail "mask1: an opening has a hole"

# Component print: not mirrored, no outline, drill holes cleared.
has print1.theirs "S D C30 100 7900 9900 7900" "print1: board outline marks, not mirrored"

# Drill data, drilled from the copper side (x seen mirrored) and from the component side.
for side in copper component; do
  "$cli" drill "$examples/demo.LAY" "$side.drl" --from "$side"
  gerbv_quiet -x drill -o "$side.back.drl" "$side.drl"
  awk -f "$here/drill_normalise.awk" "$side.drl" | sort -k2,2n -k3,3n -k1,1n >"$side.ours"
  awk -f "$here/drill_normalise.awk" "$side.back.drl" | sort -k2,2n -k3,3n -k1,1n >"$side.theirs"
  # gerbv writes diameters in thousandths of an inch: allow its rounding.
  paste -d' ' "$side.ours" "$side.theirs" | awk -v side="$side" '
    NF != 6 || $2 != $5 || $3 != $6 || ($1 - $4) > 3 || ($4 - $1) > 3 { bad++; if (bad < 5) print side ": " $0 }
    END { exit bad ? 1 : 0 }' || fail "$side: gerbv reads other holes"
  [ "$(wc -l <"$side.ours")" -eq "$(wc -l <"$side.theirs")" ] || fail "$side: hole counts differ"
done
holes=$(wc -l <copper.ours)
[ "$holes" -eq 43 ] || fail "drill: expected 43 holes (every pad of both sides), got $holes"
grep -qx "80 7968 5460" copper.ours || fail "drill: pin 1 of IC1 from the copper side"
grep -qx "80 2032 5460" component.ours || fail "drill: pin 1 of IC1 from the component side"
grep -qx "100 1872 6476" copper.ours || fail "drill: J1 with 1.00 mm"
[ "$(awk '{print $1}' copper.ours | sort -u | tr '\n' ' ')" = "100 80 " ] ||
  fail "drill: expected the tools 0.80 and 1.00 mm"

[ "$failures" -eq 0 ] && echo "gerbv read every file as meant" || exit 1

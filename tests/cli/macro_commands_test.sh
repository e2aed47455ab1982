#!/usr/bin/env bash
# kuprova-cli macro, place and info on macro files: exit codes, messages, what they write.
# usage: macro_commands_test.sh KUPROVA_CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
passes=0
check() {  # check NAME CONDITION...
  local name=$1
  shift
  if "$@"; then passes=$((passes + 1)); else echo "FAILED: $name"; failures=$((failures + 1)); fi
}

out=$("$cli" macro "$examples/demo.LAY" "$tmp/side1.LMK")
check "macro exits 0" test $? -eq 0
check "macro says what it saved" grep -q '^58 elements of side 1 saved as a macro$' <<<"$out"
info=$("$cli" info "$tmp/side1.LMK")
check "info reads a macro" test $? -eq 0
check "info gives the macro's version" grep -q '^macro: *version 2$' <<<"$info"
check "side 1's pads are stored as side-neutral copper" grep -Eq '^pad +33 +0 +0$' <<<"$info"
check "side 1's print is stored as side-neutral print" grep -Eq '^text +0 +7 +0$' <<<"$info"
"$cli" macro "$examples/demo.LAY" "$tmp/side2.LMK" --side 2 >/dev/null
check "macro --side 2 exits 0" test $? -eq 0
check "side 2 holds other elements" test "$(cmp -s "$tmp/side1.LMK" "$tmp/side2.LMK"; echo $?)" -ne 0

out=$("$cli" place "$examples/demo.LAY" "$tmp/side1.LMK" "$tmp/placed.LAY" --at 10,-10 --side 2)
check "place exits 0" test $? -eq 0
check "place snaps the point to the 2.54 mm grid" grep -q 'placed at 10.16,-10.16 mm on side 2' <<<"$out"
info=$("$cli" info "$tmp/placed.LAY")
check "placed copper lands on layer 3" grep -Eq '^pad +33 +0 +43 +0 +0$' <<<"$info"
check "the drop adds the macro's elements" grep -q '^elements: *135$' <<<"$info"
out=$("$cli" place "$examples/demo.LAY" "$tmp/side1.LMK" "$tmp/fine.LAY" --at 10.3,-7.7 --grid 1)
check "--grid sets the snapping" grep -q 'placed at 10.00,-8.00 mm on side 1' <<<"$out"

"$cli" place "$examples/demo.LAY" "$tmp/side1.LMK" "$tmp/x.LAY" >/dev/null 2>&1
check "place without --at is wrong usage" test $? -eq 2
"$cli" place "$examples/demo.LAY" "$tmp/side1.LMK" "$tmp/x.LAY" --at 1 >/dev/null 2>&1
check "--at without Y is wrong usage" test $? -eq 2
"$cli" macro "$examples/demo.LAY" "$tmp/x.LMK" --side 3 >/dev/null 2>&1
check "--side 3 is wrong usage" test $? -eq 2
"$cli" macro "$examples/demo.LAY" >/dev/null 2>&1
check "macro without output is wrong usage" test $? -eq 2

head -c 200 "$tmp/side1.LMK" >"$tmp/cut.LMK"
err=$("$cli" place "$examples/demo.LAY" "$tmp/cut.LMK" "$tmp/x.LAY" --at 1,-1 2>&1 >/dev/null)
check "a damaged macro exits 1" test $? -eq 1
check "one line naming the macro and the element" \
  test "$(wc -l <<<"$err")" -eq 1 -a -n "$(grep -F "$tmp/cut.LMK: file ends inside element" <<<"$err")"
check "nothing is written after a failed place" test ! -e "$tmp/x.LAY"
"$cli" info "$tmp/cut.LMK" >/dev/null 2>&1
check "info on a damaged macro exits 1" test $? -eq 1
"$cli" macro "$examples/demo.LAY" "$tmp/no/such/dir.LMK" >/dev/null 2>&1
check "a macro that cannot be created exits 1" test $? -eq 1
head -c 3000 /dev/urandom >"$tmp/noise.LMK"
"$cli" info "$tmp/noise.LMK" >/dev/null 2>&1
check "random bytes exit 0 or 1, never crash" test $? -le 1

echo "$passes passed, $failures failed"
test "$failures" -eq 0

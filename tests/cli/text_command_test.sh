#!/usr/bin/env bash
# kuprova-cli text: stroke lettering placed as the tool places it, options and their errors.
# usage: text_command_test.sh KUPROVA_CLI EXAMPLES_DIR
set -u
cli=$1
demo=$2/demo.LAY
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
check() {  # check NAME CONDITION...
  local name=$1
  shift
  "$@" || { echo "FAILED: $name"; failures=$((failures + 1)); }
}
tracks() { "$cli" info "$1" | awk '$1 == "track" { print $2, $3, $4, $5 }'; }
groups() { "$cli" info "$1" | awk '$1 == "groups:" { print $2 }'; }

# The demo board has 6 6 2 2 tracks on layers 1..4 and 8 groups.
"$cli" text "$demo" "$tmp/a.LAY" "TT" --at 10,-20
check "text exits 0" test $? -eq 0
check "TT: four tracks on layer 1 by default" test "$(tracks "$tmp/a.LAY")" = "10 6 2 2"
check "TT: two letter groups and one around them" test "$(groups "$tmp/a.LAY")" = 11

"$cli" text "$demo" "$tmp/b.LAY" "-5V i" --at 10,-20 --height 2.5 --stroke thin --fixed \
  --rotation 270 --layer 4
check "options exit 0" test $? -eq 0
# "-" 1, "5" 1, "V" 1, " " none, "i" 2 strokes.
check "a text starting with a dash is a text; layer 4" test "$(tracks "$tmp/b.LAY")" = "6 6 2 7"

# Placed as the tool places it: the frame stays inside the top and the right edge, with a note.
err=$("$cli" text "$demo" "$tmp/c.LAY" "WIDE TEXT" --at 99,0 --height 5 2>&1)
check "clamped text exits 0" test $? -eq 0
check "clamped text says where it went" grep -q 'placed at .* to stay on the board' <<<"$err"

for bad in "--at 10" "--at 10,-20 --height 0" "--at 10,-20 --height 51" "--at 10,-20 --stroke bold" \
  "--at 10,-20 --rotation 45" "--at 10,-20 --layer 5" "--at 200,-20" "--at 10,-20 --shiny" ""; do
  # shellcheck disable=SC2086
  "$cli" text "$demo" "$tmp/x.LAY" "AB" $bad >/dev/null 2>&1
  check "wrong usage '$bad' exits 2" test $? -eq 2
done
# What the tool's frame cannot keep on the board is refused, and so is a text of nothing.
for bad in "HELLO --at 0,0 --height 50" "HELLO --at 99,-79 --rotation 180" \
  "ABCDEFGHIJKLMNOPQRSTUVWXYZ --at 95,-40 --height 20 --rotation 90"; do
  # shellcheck disable=SC2086
  "$cli" text "$demo" "$tmp/x.LAY" $bad >/dev/null 2>&1
  check "off the board: '$bad' exits 2" test $? -eq 2
done
for blank in "" "   "; do
  "$cli" text "$demo" "$tmp/x.LAY" "$blank" --at 10,-20 >/dev/null 2>&1
  check "an empty text '$blank' exits 2" test $? -eq 2
done
"$cli" text "$demo" "$tmp/x.LAY" "$(printf 'A%.0s' {1..51})" --at 10,-20 >/dev/null 2>&1
check "51 characters are too many" test $? -eq 2
"$cli" text "$demo" "$tmp/x.LAY" "$(printf '\xff')" --at 10,-20 >/dev/null 2>&1
check "text that is not UTF-8 is refused" test $? -eq 2
check "wrong usage writes nothing" test ! -e "$tmp/x.LAY"
"$cli" text "$demo" "$tmp/x.LAY" "Плата 1" --at 10,-20
check "characters without glyphs are fine" test $? -eq 0
"$cli" text "$tmp/missing.LAY" "$tmp/y.LAY" "A" --at 1,-1 2>/dev/null
check "missing input exits 1" test $? -eq 1

[ "$failures" -eq 0 ] && echo ok || exit 1

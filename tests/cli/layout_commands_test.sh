#!/usr/bin/env bash
# kuprova-cli info and resave: exit codes, messages, and what resave writes.
# usage: layout_commands_test.sh KUPROVA_CLI EXAMPLES_DIR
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

out=$("$cli" info "$examples/demo.LAY")
check "info exits 0" test $? -eq 0
check "info shows the board" grep -q '^board: *100.00 x 80.00 mm' <<<"$out"
check "info counts pads per layer" grep -Eq '^pad +33 +0 +10 +0 +0$' <<<"$out"

"$cli" >/dev/null 2>&1
check "no command is wrong usage" test $? -eq 2
"$cli" info >/dev/null 2>&1
check "missing file name is wrong usage" test $? -eq 2
"$cli" resave a.LAY b.LAY c.LAY >/dev/null 2>&1
check "extra argument is wrong usage" test $? -eq 2
"$cli" frobnicate >/dev/null 2>&1
check "unknown command is wrong usage" test $? -eq 2

head -c 300 "$examples/demo.LAY" >"$tmp/cut.LAY"
err=$("$cli" info "$tmp/cut.LAY" 2>&1 >/dev/null)
check "damaged file exits 1" test $? -eq 1
check "damaged file gives one line naming file and element" \
  test "$(wc -l <<<"$err")" -eq 1 -a -n "$(grep -F "$tmp/cut.LAY: file ends inside element" <<<"$err")"
head -c 5000 /dev/urandom >"$tmp/noise.LAY"
"$cli" info "$tmp/noise.LAY" >/dev/null 2>&1
check "random bytes exit 0 or 1, never crash" test $? -le 1
"$cli" info "$tmp/missing.LAY" >/dev/null 2>&1
check "missing file exits 1" test $? -eq 1

"$cli" resave "$examples/demo.LAY" "$tmp/again.LAY"
check "resave exits 0" test $? -eq 0
check "resave of a file the editor wrote is byte-identical" cmp -s "$examples/demo.LAY" "$tmp/again.LAY"
"$cli" resave "$examples/demo.LAY" "$tmp/no/such/folder/x.LAY" 2>/dev/null
check "resave into a missing folder exits 1" test $? -eq 1
cp "$tmp/again.LAY" "$tmp/keep.LAY"
"$cli" resave "$tmp/cut.LAY" "$tmp/keep.LAY" 2>/dev/null
check "resave of a damaged file writes nothing" cmp -s "$tmp/again.LAY" "$tmp/keep.LAY"

# A version-1 file (header 0xFFAA3301): two pads with old group number 7 come out as group 1.
{
  printf '\x01\x33\xaa\xff\x10\x27\x00\x00\x10\x27\x00\x00\x02\x00'
  for x in 1 2; do
    printf '\x02\x64\x00\x9c\xff\x32\x00\x14\x00\x00\x00\x00\x01\x01'  # pad, selected 0, layer 1
    head -c 20 /dev/zero
    printf '\x07\x00'  # old group number at offset 34
    head -c 13 /dev/zero
  done
} >"$tmp/v1.LAY"
"$cli" resave "$tmp/v1.LAY" "$tmp/v2.LAY"
check "resave converts version 1" test "$(od -An -tx1 -j 12 -N 2 "$tmp/v2.LAY" | tr -d ' ')" = 0200
check "version-1 groups become group 1" \
  test "$(od -An -tx1 -j 63 -N 4 "$tmp/v2.LAY" | tr -d ' ')" = 01000100
check "info reads version 1" grep -q '^groups: *1 (1 outermost)' <<<"$("$cli" info "$tmp/v1.LAY")"

echo "$passes passed, $failures failed"
test "$failures" -eq 0

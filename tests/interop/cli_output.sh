#!/usr/bin/env bash
# kuprova-cli gerber and drill: options, defaults per layer, exit codes and messages.
# usage: cli_output.sh KUPROVA_CLI EXAMPLES_DIR WORK_DIR
set -uo pipefail
cli=$1 examples=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work"
demo=$examples/demo.LAY
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_exit() {  # expect_exit CODE ARGS...
  local want=$1
  shift
  "$cli" "$@" >out.txt 2>err.txt
  local got=$?
  [ "$got" -eq "$want" ] || fail "kuprova-cli $* exited $got, expected $want: $(cat err.txt)"
}

# The first drawing command after the outline pen tells mirror and outline apart: the outline
# starts at x = 0, mirrored at x = W.
first_move() { tr -d '\r' <"$1" | grep -m1 'D02\*$'; }

expect_exit 0 gerber "$demo" a.gbr --layer copper1
[ "$(first_move a.gbr)" = "X10000Y0D02*" ] || fail "copper1: mirrored outline by default"
expect_exit 0 gerber "$demo" b.gbr --layer copper2
[ "$(first_move b.gbr)" = "X0Y0D02*" ] || fail "copper2: outline, not mirrored by default"
expect_exit 0 gerber "$demo" c.gbr --layer copper2 --mirror --no-outline
tr -d '\r' <c.gbr | grep -q '^X10000Y0D01\*$' && fail "copper2 --no-outline still has the outline"
expect_exit 0 gerber "$demo" d.gbr --no-mirror --layer mask1 --outline
[ "$(first_move d.gbr)" = "X0Y0D02*" ] || fail "mask1 --no-mirror --outline"
expect_exit 0 gerber "$demo" e.gbr --layer print2 --drill-marks
tr -d '\r' <e.gbr | grep -qx '%LNBESTUECKUNGSPLANLOETSEITE\*%' || fail "print2: layer name"
expect_exit 0 drill "$demo" a.drl
expect_exit 0 drill "$demo" b.drl --from component
cmp -s a.drl b.drl && fail "drill: the side makes no difference"
expect_exit 0 drill "$demo" c.drl --from copper
cmp -s a.drl c.drl || fail "drill: the copper side is not the default"

# The demo board has seven system-font texts on print 1 and none on copper 1: a note on stderr,
# the exit code stays 0.
expect_exit 0 gerber "$demo" f.gbr --layer print1
grep -q '^kuprova-cli gerber: note: 7 texts in the system font left out' err.txt ||
  fail "print1: no note about left-out texts: $(cat err.txt)"
expect_exit 0 gerber "$demo" g.gbr --layer copper1
[ -s err.txt ] && fail "copper1: a note without texts: $(cat err.txt)"

expect_exit 2 gerber "$demo" x.gbr
expect_exit 2 gerber "$demo" x.gbr --layer copper3
expect_exit 2 gerber "$demo" x.gbr --layer
expect_exit 2 gerber "$demo" --layer copper1
expect_exit 2 gerber "$demo" x.gbr --layer copper1 --shiny
expect_exit 2 drill "$demo" x.drl --from top
expect_exit 2 drill "$demo"
grep -q usage err.txt || fail "wrong usage without usage text"
[ ! -e x.gbr ] && [ ! -e x.drl ] || fail "wrong usage wrote a file"

expect_exit 1 gerber "$demo" no/x.gbr --layer copper1
grep -q 'no/x.gbr' err.txt && [ "$(wc -l <err.txt)" -eq 1 ] || fail "gerber: unwritable file: $(cat err.txt)"
expect_exit 1 drill "$demo" no/x.drl
grep -q 'no/x.drl' err.txt && [ "$(wc -l <err.txt)" -eq 1 ] || fail "drill: unwritable file: $(cat err.txt)"
expect_exit 1 gerber missing.LAY x.gbr --layer copper1
grep -q 'missing.LAY' err.txt || fail "gerber: missing input not named"
if [ -w /dev/full ]; then
  expect_exit 1 gerber "$demo" /dev/full --layer copper1
  expect_exit 1 drill "$demo" /dev/full
fi

[ "$failures" -eq 0 ] && echo "ok" || exit 1

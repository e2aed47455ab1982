#!/usr/bin/env bash
# kuprova-cli fab: the package against the single-layer commands, the zip and the loose files,
# exit codes. usage: cli_fab.sh KUPROVA_CLI EXAMPLES_DIR WORK_DIR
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

expect_exit 0 fab "$demo" demo.zip --dir loose
[ -s err.txt ] && fail "the demo board has copper on both sides, yet: $(cat err.txt)"
mkdir unzipped && (cd unzipped && unzip -q ../demo.zip) || fail "unzip demo.zip"
expected="demo.DRL demo.GBL demo.GBO demo.GBS demo.GKO demo.GTL demo.GTO demo.GTS demo.gbrjob"
[ "$(ls unzipped | tr '\n' ' ')" = "$expected " ] || fail "zip holds: $(ls unzipped | tr '\n' ' ')"
[ "$(ls loose | tr '\n' ' ')" = "$expected " ] || fail "--dir holds: $(ls loose | tr '\n' ' ')"
for f in unzipped/*; do
  cmp -s "$f" "loose/${f#unzipped/}" || fail "${f#unzipped/}: zip and folder differ"
done
[ "$(grep -c '^loose/' out.txt)" -eq 9 ] || fail "the loose files are listed: $(cat out.txt)"
[ "$(grep -c '^demo.zip: ' out.txt)" -eq 9 ] || fail "the zipped files are listed: $(cat out.txt)"

# Every Gerber file, without its attribute lines, is the single-layer export of its layer with
# nothing mirrored and no outline; the drill file is drilled from the component side.
for pair in GTL:copper2 GBL:copper1 GTO:print1 GBO:print2 GTS:mask2 GBS:mask1; do
  ext=${pair%%:*} layer=${pair#*:}
  expect_exit 0 gerber "$demo" "$layer.gbr" --layer "$layer" --no-mirror --no-outline
  grep -av '^G04 #@! ' "unzipped/demo.$ext" >"$ext.plain"
  cmp -s "$ext.plain" "$layer.gbr" || fail "demo.$ext differs from gerber --layer $layer"
  head -1 "unzipped/demo.$ext" | grep -q '^G04 #@! TF.GenerationSoftware,Kuprova,' ||
    fail "demo.$ext starts without its attributes"
  grep -aq '^%TF' "unzipped/demo.$ext" && fail "demo.$ext has attributes in the extended form"
  grep -aq '#@!' "$layer.gbr" && fail "gerber --layer $layer has attributes"
done
expect_exit 0 drill "$demo" component.drl --from component
cmp -s unzipped/demo.DRL component.drl || fail "demo.DRL differs from drill --from component"
tr -d '\r' <unzipped/demo.GKO | grep -v '^G04' | grep -c 'D0[12]\*$' | grep -qx 5 ||
  fail "the outline file is the board rectangle alone"
grep -q '"LayerNumber": 2' unzipped/demo.gbrjob || fail "the demo board has two copper layers"

# Usage and input/output errors.
expect_exit 2 fab "$demo"
expect_exit 2 fab
expect_exit 2 fab "$demo" a.zip b.zip c.zip
expect_exit 2 fab "$demo" a.zip --level 3
expect_exit 2 fab "$demo" a.zip --dir
expect_exit 1 fab no-such.LAY a.zip
grep -q 'no-such.LAY' err.txt || fail "the missing layout is named: $(cat err.txt)"
cp demo.zip kept.zip
expect_exit 1 fab "$demo" missing/a.zip
grep -q 'missing/a.zip' err.txt || fail "the archive is named: $(cat err.txt)"
[ "$(wc -l <err.txt)" -eq 1 ] || fail "one line on stderr: $(cat err.txt)"
touch plain
expect_exit 1 fab "$demo" --dir plain

[ "$failures" -eq 0 ] && echo "fab writes the single-layer exports, zipped and loose" || exit 1

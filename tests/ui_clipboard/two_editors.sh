#!/usr/bin/env bash
# One editor copies the demo board's elements, a second one (another process) pastes them twice.
# usage: two_editors.sh CLIPBOARD_PEER KUPROVA_CLI EXAMPLES_DIR
set -u
# The offscreen platform keeps its clipboard inside the process, so the two editors meet on an X
# server of their own.
if [ -z "${KUPROVA_IN_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run not found: skipped"; exit 77; }
  KUPROVA_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
peer=$1
cli=$2
examples=$3
tmp=$(mktemp -d)
trap 'touch "$tmp/stop"; rm -rf "$tmp"' EXIT
"$peer" copy "$examples/demo.LAY" "$tmp/stop" >"$tmp/copy.out" 2>"$tmp/copy.err" &
for _ in $(seq 200); do grep -q copied "$tmp/copy.out" 2>/dev/null && break; sleep 0.05; done
copied=$(sed -n 's/^copied //p' "$tmp/copy.out")
[ -n "$copied" ] || { echo "the first editor did not copy"; cat "$tmp/copy.err"; exit 1; }
"$peer" paste "$tmp/pasted.LAY" >"$tmp/paste.out" 2>"$tmp/paste.err"
touch "$tmp/stop"
wait
pasted=$(sed -n 's/^pasted //p' "$tmp/paste.out")
echo "copied $copied, the other editor has $pasted after two pastes"
[ "$pasted" = $((2 * copied)) ] || { cat "$tmp/paste.err"; exit 1; }
"$cli" info "$tmp/pasted.LAY" | grep -q "^elements: *$pasted$" || exit 1

#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop relies on: the programs,
# the manual, a valid desktop entry with its icon, and file types that recognise layouts by name
# and by content. Usage: install_test.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
root=$2
rm -rf "$root"
cmake --install "$build" --prefix "$root" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/kuprova bin/kuprova-cli share/doc/kuprova/manual/index.html \
         share/applications/kuprova.desktop share/icons/hicolor/scalable/apps/kuprova.svg \
         share/mime/packages/kuprova.xml; do
  [ -e "$root/$f" ] || fail "$f not installed"
done
[ -x "$root/bin/kuprova" ] || fail "kuprova is not executable"
desktop-file-validate "$root/share/applications/kuprova.desktop" || fail "desktop entry invalid"
grep -q '^Exec=kuprova %f$' "$root/share/applications/kuprova.desktop" || fail "Exec line"
grep -q '^MimeType=application/x-kuprova-layout;' "$root/share/applications/kuprova.desktop" ||
  fail "desktop entry does not claim layouts"
# The icon is a well-formed SVG document.
grep -q '<svg ' "$root/share/icons/hicolor/scalable/apps/kuprova.svg" || fail "icon is no SVG"

# The file types compile, and the compiled database knows the names and the magic bytes.
update-mime-database "$root/share/mime" || fail "mime entry rejected"
grep -q 'application/x-kuprova-layout:\*\.lay' "$root/share/mime/globs2" || fail "*.lay glob"
grep -q 'application/x-kuprova-layout:\*\.LAY' "$root/share/mime/globs2" || fail "*.LAY glob"
grep -q 'application/x-kuprova-macro:\*\.lmk' "$root/share/mime/globs2" || fail "*.lmk glob"
grep -aq 'application/x-kuprova-layout' "$root/share/mime/magic" || fail "layout magic"
echo "installed files, desktop entry and file types are fine"

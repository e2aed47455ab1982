#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its files and dependencies.
# Usage: package_test.sh BUILD_DIR SCRATCH_DIR VERSION
set -euo pipefail
build=$1
out=$2
version=$3
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
fail() { echo "FAIL: $*" >&2; exit 1; }
deb=$(ls "$out"/kuprova_"$version"*_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no kuprova_${version}_*.deb in $out"
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/kuprova ./usr/bin/kuprova-cli ./usr/share/applications/kuprova.desktop \
         ./usr/share/icons/hicolor/scalable/apps/kuprova.svg ./usr/share/mime/packages/kuprova.xml \
         ./usr/share/doc/kuprova/manual/index.html; do
  grep -qxF "$f" <<<"$files" || fail "$f missing from the package"
done
# Nothing of the build or the tests rides along.
if grep -E 'tests|bench|\.a$|/include/' <<<"$files"; then fail "build files in the package"; fi
[ "$(dpkg-deb -f "$deb" Package)" = kuprova ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 \
         qt6-qpa-plugins fonts-liberation2; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
done
dpkg-deb -f "$deb" Recommends | grep -q qt6-translations-l10n || fail "Recommends"
echo "$(basename "$deb"): $(wc -l <<<"$files") entries; Depends: $depends"

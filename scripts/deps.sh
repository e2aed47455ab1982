#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the editor need, when any is missing.
# Safe to run again. Usage: scripts/deps.sh [extra package ...]
set -euo pipefail
packages=(g++ cmake ninja-build libgtest-dev libbenchmark-dev qt6-base-dev zlib1g-dev libzip-dev pkg-config
          fonts-liberation2 xvfb xauth xdotool imagemagick poppler-utils gerbv unzip clang
          libclang-rt-14-dev qt6-translations-l10n desktop-file-utils shared-mime-info dpkg-dev
          libxcb1-dev qt6-l10n-tools "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

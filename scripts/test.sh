#!/usr/bin/env bash
# Builds everything and runs every test. Usage: scripts/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DKUPROVA_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j2

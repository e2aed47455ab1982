#!/usr/bin/env bash
# Builds the program and shows the bundled demo board. Usage: scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target kuprova-cli
build/src/cli/kuprova-cli info examples/demo.LAY

#!/usr/bin/env bash
# Builds the editor and starts it on the bundled demo board. Usage: scripts/run.sh [layout.LAY]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target kuprova
exec build/src/ui/kuprova "${1:-examples/demo.LAY}"

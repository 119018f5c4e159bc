#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DQM_WITH_QT=ON >/dev/null
cmake --build build -j"$(nproc)"
exec build/quadrado-magico "$@"

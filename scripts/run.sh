#!/usr/bin/env bash
# Installs what is missing, builds the program alone in a folder of its own, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
QM_DEPS=program bash scripts/deps.sh
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DQM_WITH_QT=ON -DBUILD_TESTING=OFF -DQM_BENCHMARKS=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target quadrado-magico
exec build-run/quadrado-magico "$@"

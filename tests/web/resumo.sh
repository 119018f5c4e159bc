#!/usr/bin/env bash
# Builds the core's digest for the browser and compares what it prints under Node with what the
# same program built for this machine prints.
#   resumo.sh SOURCE BUILD_FOLDER NATIVE_DIGEST
set -euo pipefail
fonte=$1 pasta=$2 nativo=$3
# Debian's Emscripten finds its JavaScript tools only there, and its output fetches nothing.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$fonte" -B "$pasta" -DQM_WITH_QT=OFF -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$pasta" --target resumo_do_nucleo >/dev/null
esperado=$("$nativo")
obtido=$(node --no-experimental-fetch "$pasta/src/web/resumo_do_nucleo.js")
if [ "$esperado" = "$obtido" ]; then
  echo "ok   the browser's core says what this machine's says, order by order:"
  echo "$obtido"
  echo "wasm: $(stat -c %s "$pasta/src/web/resumo_do_nucleo.wasm") bytes"
else
  echo "FAIL the browser's core differs:"
  diff <(echo "$esperado") <(echo "$obtido") || true
  exit 1
fi

#!/usr/bin/env bash
# Builds the page with Emscripten, as scripts/web.sh does, and runs its tests in the system's
# Chromium; the screenshots, the exported PNGs and their differences stay in OUT_FOLDER.
#   pagina.sh SOURCE BUILD_FOLDER OUT_FOLDER [DESKTOP_PROGRAM]
set -euo pipefail
fonte=$1 pasta=$2 saida=$3 programa=${4:-}
aqui=$(cd "$(dirname "$0")" && pwd)
if [ ! -d "$aqui/node_modules/playwright-core" ]; then
  echo "FAIL playwright-core is missing from tests/web/node_modules: bash scripts/deps.sh installs it"
  exit 1
fi
rm -rf "$saida"
mkdir -p "$saida"
if ! bash "$fonte/scripts/web.sh" --build-dir "$pasta" --build-only "$saida/site" >"$saida/construcao.log" 2>&1; then
  echo "FAIL the page did not build:"
  tail -n 40 "$saida/construcao.log"
  exit 1
fi
cd "$saida"
exec node "$aqui/pagina.test.mjs" "$saida" "$programa"

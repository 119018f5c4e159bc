#!/usr/bin/env bash
# Installs what is missing, builds the page for the browser in a folder of its own, and serves it
# on this machine only.
#   web.sh [--port PORT] [--build-dir DIR] [--build-only SITE_DIR]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
uso() {
  cat <<'FIM'
Usage: bash scripts/web.sh [--port PORT] [--build-dir DIR] [--build-only SITE_DIR]
  --port PORT            serve on this port of 127.0.0.1 (a free one by default)
  --build-dir DIR        build in DIR (build-web by default)
  --build-only SITE_DIR  build, copy the page's files into SITE_DIR, and serve nothing
FIM
}
valor() { # the option's value, or a usage error when there is none
  [ $# -ge 2 ] && [ -n "$2" ] || { echo "web.sh: $1 needs a value" >&2; uso >&2; exit 2; }
}
porta="" pasta=$raiz/build-web destino=""
while (($#)); do
  case $1 in
    --port) valor "$@"; porta=$2; shift 2 ;;
    --build-dir) valor "$@"; pasta=$(realpath -m "$2"); shift 2 ;;
    --build-only) valor "$@"; destino=$(realpath -m "$2"); shift 2 ;;
    -h | --help) uso; exit 0 ;;
    *) echo "web.sh: unknown option: $1" >&2; uso >&2; exit 2 ;;
  esac
done
if [ -n "$porta" ] && ! [[ $porta =~ ^[0-9]+$ && $porta -ge 1 && $porta -le 65535 ]]; then
  echo "web.sh: the port is a number from 1 to 65535: $porta" >&2
  exit 2
fi

cd "$raiz"
QM_DEPS=web bash scripts/deps.sh
# Debian's Emscripten finds its JavaScript tools only there.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B "$pasta" -DQM_WITH_QT=OFF -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$pasta" -j"$(nproc)" --target pagina
site=$pasta/src/web/site

if [ -n "$destino" ]; then
  mkdir -p "$destino"
  cp -a "$site"/. "$destino"/
  echo "The page is in $destino"
  exit 0
fi
if [ -z "$porta" ]; then
  porta=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
fi
echo "Open http://127.0.0.1:$porta/ in a browser (Ctrl+C stops serving it)"
exec python3 -m http.server --bind 127.0.0.1 "$porta" --directory "$site"

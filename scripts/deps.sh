#!/usr/bin/env bash
# Installs what the project needs, only when some of it is missing: with QM_DEPS=program what the
# program needs to build and run, with QM_DEPS=web what the page needs to build and be served,
# else all of that and everything the tests use, the page's browser tests' npm packages included.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
case "${QM_DEPS:-all}" in
  web) pacotes=(cmake g++ emscripten nodejs python3 fonts-liberation2 fonts-comic-neue) ;;
  *)
    pacotes=(
      cmake g++ pkg-config
      qt6-base-dev libgl-dev qt6-svg-dev libgif-dev qt6-translations-l10n
      fontconfig fonts-liberation2 fonts-comic-neue fonts-dejavu-core
    )
    ;;
esac
if [ "${QM_DEPS:-all}" = all ]; then
  pacotes+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool openbox imagemagick
    desktop-file-utils appstream valgrind time poppler-utils
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    emscripten nodejs chromium python3
  )
fi
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
# npm comes with some builds of Node.js and is a package of its own in Debian's.
if [ "${QM_DEPS:-all}" = all ] && ! command -v npm >/dev/null; then
  faltam+=(npm)
fi
if ((${#faltam[@]})); then
  echo "Installing: ${faltam[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  # Another install may hold the package manager's lock for a while: wait for it.
  espera=(-o DPkg::Lock::Timeout=300)
  $sudo_cmd apt-get "${espera[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get "${espera[@]}" install -y -qq --no-install-recommends "${faltam[@]}"
fi

# The page's browser tests drive the system's Chromium with playwright-core, installed from the
# committed lock into tests/web/node_modules, again only when the lock has changed since.
if [ "${QM_DEPS:-all}" = all ]; then
  web=$raiz/tests/web
  marca=$web/node_modules/.instalado-de-package-lock
  soma=$(sha256sum <"$web/package-lock.json")
  if [ "$(cat "$marca" 2>/dev/null)" != "$soma" ]; then
    echo "Installing the npm packages of tests/web"
    (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
    echo "$soma" >"$marca"
  fi
fi

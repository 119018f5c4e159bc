#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when some are missing: what the program
# needs to build and run with QM_DEPS=program, else that and everything the tests use.
set -euo pipefail
pacotes=(
  cmake g++ pkg-config
  qt6-base-dev libgl-dev qt6-svg-dev libgif-dev qt6-translations-l10n
  fontconfig fonts-liberation2 fonts-comic-neue fonts-dejavu-core
)
if [ "${QM_DEPS:-all}" != program ]; then
  pacotes+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool openbox imagemagick
    desktop-file-utils appstream valgrind time poppler-utils
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    emscripten nodejs
  )
fi
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if ((${#faltam[@]})); then
  echo "Installing: ${faltam[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  # Another install may hold the package manager's lock for a while: wait for it.
  espera=(-o DPkg::Lock::Timeout=300)
  $sudo_cmd apt-get "${espera[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get "${espera[@]}" install -y -qq --no-install-recommends "${faltam[@]}"
fi

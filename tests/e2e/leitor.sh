#!/usr/bin/env bash
# The program read as a screen reader reads it, over the desktop's accessibility bus (AT-SPI)
# in a private D-Bus session: the board a table of its numbers, each cell by name, and every
# step announced. leitor.py drives the program and reads it.
#   leitor.sh PROGRAM PIXEL_COUNTER SCREENSHOT_COPY
set -uo pipefail
programa=$1 conta=$2 copia=$3
if [ -z "${QM_LEITOR_SESSAO:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session: run scripts/deps.sh"; exit 1; }
  exec env QM_LEITOR_SESSAO=1 dbus-run-session -- bash "$0" "$@"
fi
# Debian's own Python, which the bindings are installed for, before any other on the path.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
"$py" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "missing gir1.2-atspi-2.0 / python3-pyatspi: run scripts/deps.sh"; exit 1; }
source "$(dirname "$0")/xsession.sh"

e2e_display openbox
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$py" "$(dirname "$0")/leitor.py" "$programa" "$copia" || falhas=$((falhas + 1))
echo "screenshot in $copia"
[ "$falhas" -eq 0 ] && echo "all passed" || echo "$falhas failed"
exit $((falhas > 0))

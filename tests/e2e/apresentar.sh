#!/usr/bin/env bash
# Opens the program with --present on a private 1366 x 768 display with a window manager: the
# window takes the whole screen; an order typed and Enter fill it with the board, large, and the
# step's sentence beside it; Escape gives the framed window back.
#   apresentar.sh PROGRAM PIXEL_COUNTER SCREENSHOT_COPY
set -uo pipefail
programa=$1 conta=$2 copia=$3
e2e_tela=1366x768
source "$(dirname "$0")/xsession.sh"

e2e_display openbox
printf '#!/bin/sh\nexec "%s" --present\n' "$programa" >"$trabalho/apresenta"
chmod +x "$trabalho/apresenta"
e2e_program "$trabalho/apresenta"
if [ "$WIDTH" = 1366 ] && [ "$HEIGHT" = 768 ] && [ "$X" = 0 ] && [ "$Y" = 0 ]; then
  echo "ok   --present opens on the whole screen"
else
  echo "FAIL --present opened a window of $WIDTH x $HEIGHT at $X,$Y"; falhas=$((falhas + 1))
fi

# No board yet: the order box has the focus, and Enter starts the presentation's board. On this
# wide screen the board takes the whole height at the left, the sentence stands at the right.
xdotool key ctrl+a 5 Return
if e2e_until 10 "$trabalho/shot.png" near 100 100 500 500 255 230 200 0 60; then
  echo "ok   the board of order 5 fills the left of the screen"
else
  echo "FAIL no large board at the left of the screen"; falhas=$((falhas + 1))
fi
cp "$shot" "$copia"
echo "screenshot in $copia"
check "the sentence in black at the right" 800 100 500 300 0 0 0 80 1
check "nothing of the window's title or credits" 0 0 1366 768 16 80 150 30 100 not

xdotool key Escape
sleep 1
e2e_geometry
if [ "$WIDTH" -lt 1366 ] && [ "$HEIGHT" -lt 768 ]; then
  echo "ok   Escape gives the window back: $WIDTH x $HEIGHT"
else
  echo "FAIL after Escape the window is $WIDTH x $HEIGHT"; falhas=$((falhas + 1))
fi
e2e_shot "$trabalho/back.png"
check "the title again" "$(lx 430)" "$(ly 10)" "$(lw 250)" "$(lw 80)" 16 80 150 40 3


exit $((falhas > 0))

#!/usr/bin/env bash
# Opens the program on a private 1024 x 768 X display, checks what its first screen shows,
# then closes it with "Fechar".
#   startup.sh PROGRAM PIXEL_COUNTER SCREENSHOT_COPY
set -uo pipefail
programa=$1 conta=$2 copia=$3
source "$(dirname "$0")/xsession.sh"

e2e_display
e2e_program "$programa"
e2e_shot "$trabalho/shot.png"
cp "$shot" "$copia"
echo "screenshot in $copia"

check "white client area" "$(lx 600)" "$(ly 300)" "$(lx 300)" "$(ly 200)" 255 255 255 0 99
check "blue title near (430, 10)" "$(lx 430)" "$(ly 10)" "$(lx 250)" "$(ly 80)" 16 80 150 40 3
check "black credits from (0, 550)" 0 "$(ly 550)" "$(lx 250)" "$(ly 150)" 0 0 0 60 3
check "cmdIniciar's light face" $(($(lx 20) + 3)) $(($(ly 180) + 3)) $(($(lx 80) - 6)) $(($(ly 32) - 6)) 255 250 245 2 40
check "cmdContinua's light face" $(($(lx 20) + 3)) $(($(ly 329) + 3)) $(($(lx 80) - 6)) $(($(ly 32) - 6)) 255 250 245 2 40
check "cmdFechar's light face, cut at the edge" $(($(lx 950) + 3)) $(($(ly 700) + 3)) $((WIDTH - $(lx 950) - 6)) $(($(ly 30) - 6)) 255 250 245 2 40
check "the label Ordem:" "$(tw 150)" "$(tw 90)" "$(tw 1785)" "$(tw 495)" 0 0 0 80 3
check "the label (de 3 a 30)" "$(tw 150)" "$(tw 810)" "$(tw 1755)" "$(tw 465)" 0 0 0 80 3
check "the order box" "$(tw 570)" "$(tw 1530)" "$(tw 705)" "$(tw 615)" 255 255 255 0 10 not
check "white left of the order box" 0 "$(tw 1530)" $(($(tw 570) - 2)) "$(tw 615)" 255 255 255 0 99
check "the check box Ver etapas" "$(tw 330)" "$(tw 4230)" "$(tw 1545)" "$(tw 345)" 0 0 0 80 3

# Fechar ends the program.
xdotool mousemove $((X + $(lx 985))) $((Y + $(ly 715))) click 1
if ! e2e_ended 5; then
  echo "FAIL Fechar did not end the program"
  falhas=$((falhas + 1))
elif [ "$codigo" -eq 0 ]; then
  echo "ok   Fechar ended the program"
else
  echo "FAIL the program ended with code $codigo"; cat "$trabalho/program.log"; falhas=$((falhas + 1))
fi
exit $((falhas > 0))

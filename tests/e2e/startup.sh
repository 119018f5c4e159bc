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

check "white client area" "$(lx 600)" "$(ly 300)" "$(lw 300)" "$(lw 200)" 255 255 255 0 99
check "blue title near (430, 10)" "$(lx 430)" "$(ly 10)" "$(lw 250)" "$(lw 80)" 16 80 150 40 3
check "black credits from (0, 550)" 0 "$(ly 550)" "$(lw 250)" "$(lw 150)" 0 0 0 60 3
check "cmdIniciar's light face" $(($(lx 20) + 3)) $(($(ly 180) + 3)) $(($(lw 80) - 6)) $(($(lw 32) - 6)) 255 250 245 2 40
check "cmdContinua's light face" $(($(lx 20) + 3)) $(($(ly 329) + 3)) $(($(lw 80) - 6)) $(($(lw 32) - 6)) 255 250 245 2 40
check "cmdFechar's light face, inside the window" $(($(lx 1196) + 3)) $(($(ly 980) + 3)) $(($(lw 80) - 6)) $(($(lw 30) - 6)) 255 250 245 2 40
check "the label Ordem:" "$(lx 10)" "$(ly 6)" "$(lw 120)" "$(lw 35)" 0 0 0 80 3
check "the label (de 3 a 30)" "$(lx 10)" "$(ly 58)" "$(lw 118)" "$(lw 33)" 0 0 0 80 3
check "the order box" "$(lx 38)" "$(ly 109)" "$(lw 47)" "$(lw 44)" 255 255 255 0 10 not
check "white left of the order box" 0 "$(ly 109)" $(($(lx 38) - 2)) "$(lw 44)" 255 255 255 0 99
check "the check box Ver etapas" "$(lx 22)" "$(ly 303)" "$(lw 104)" "$(lw 25)" 0 0 0 80 3
check "cmdConferir's light face" $(($(lx 20) + 3)) $(($(ly 232) + 3)) $(($(lw 80) - 6)) $(($(lw 32) - 6)) 255 250 245 2 40
check "the check box Adivinhar" "$(lx 1104)" "$(ly 322)" "$(lw 172)" "$(lw 25)" 0 0 0 80 3
# Neither the quiz nor the checker shows on the first screen: no question, no board.
check "nothing under Explicar" "$(lx 1104)" "$(ly 378)" "$(lw 172)" "$(lw 552)" 255 255 255 0 100
check "no board" "$(lx 180)" "$(ly 80)" "$(lw 900)" "$(lw 900)" 255 230 200 30 100 not

# Fechar ends the program.
xdotool mousemove $((X + $(lx 1236))) $((Y + $(ly 995))) click 1
if ! e2e_ended 5; then
  echo "FAIL Fechar did not end the program"
  falhas=$((falhas + 1))
elif [ "$codigo" -eq 0 ]; then
  echo "ok   Fechar ended the program"
else
  echo "FAIL the program ended with code $codigo"; cat "$trabalho/program.log"; falhas=$((falhas + 1))
fi
exit $((falhas > 0))

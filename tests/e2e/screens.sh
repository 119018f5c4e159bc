#!/usr/bin/env bash
# Builds the square of order 30 in the real program on a private 1920 x 1080 X display under a
# window manager and reads it off the screenshot: frame, a number in every cell along the
# board's edges and its diagonals, the sum. Then maximises the window from its title bar and
# restores it, and reads the board again at each size.
#   screens.sh PROGRAM PIXEL_COUNTER SCREENSHOT_COPY
set -uo pipefail
programa=$1 conta=$2 copia=$3
e2e_tela=1920x1080
source "$(dirname "$0")/xsession.sh"

# The board of order 30: cells of 30 from (190, 90); the frame 2 outside. Cells are read along
# the edges and both diagonals, their middle 20 units clear of the lines.
quadro() {
  local rotulo=$1 i j faltam=""
  for i in $(seq 0 29); do
    for j in 0 "$i" $((29 - i)) 29; do
      near "$(lx $((195 + 30 * j)))" "$(ly $((95 + 30 * i)))" "$(lw 20)" "$(lw 20)" 0 0 0 100 1 ||
        faltam+=" ($((i + 1)),$((j + 1)))"
    done
    for j in $(seq 1 28); do
      [ "$i" -eq 0 ] || [ "$i" -eq 29 ] || continue
      near "$(lx $((195 + 30 * j)))" "$(ly $((95 + 30 * i)))" "$(lw 20)" "$(lw 20)" 0 0 0 100 1 ||
        faltam+=" ($((i + 1)),$((j + 1)))"
    done
  done
  if [ -z "$faltam" ]; then
    echo "ok   $rotulo: a number in every cell read"
  else
    echo "FAIL $rotulo: no number in$faltam"
    falhas=$((falhas + 1))
  fi
  check "$rotulo: frame left of the board" "$(lx 183)" "$(ly 300)" $(($(lx 191) - $(lx 183))) "$(lw 400)" 0 140 100 10 10
  check "$rotulo: frame right of the board" "$(lx 1091)" "$(ly 300)" $(($(lx 1096) - $(lx 1091))) "$(lw 400)" 0 140 100 10 10
  check "$rotulo: frame below the board" "$(lx 300)" "$(ly 991)" "$(lw 400)" $(($(ly 996) - $(ly 991))) 0 140 100 10 10
  check "$rotulo: the sum at (40, 490)" "$(lx 40)" "$(ly 490)" "$(lw 120)" "$(lw 40)" 0 0 0 100 3
}

e2e_display openbox
e2e_program "$programa"
xdotool key 3 0 Return
e2e_until 10 "$trabalho/shot.png" near "$(lx 40)" "$(ly 490)" "$(lw 120)" "$(lw 40)" 0 0 0 100 3
cp "$shot" "$copia"
echo "screenshot in $copia"
quadro "as opened"
antes="$WIDTH x $HEIGHT"

# A double click on the title bar maximises the window under this window manager, and a
# second one restores it; the title bar lies just above the client area.
titulo() { xdotool mousemove $((X + WIDTH / 2)) $((Y - 10)) click --repeat 2 --delay 80 1; }
titulo
for _ in $(seq 50); do e2e_geometry; [ "$WIDTH x $HEIGHT" != "$antes" ] && break; sleep 0.1; done
if [ "$WIDTH x $HEIGHT" = "$antes" ]; then
  echo "FAIL the window did not maximise: still $antes"
  falhas=$((falhas + 1))
else
  echo "ok   maximised from $antes to $WIDTH x $HEIGHT"
  e2e_until 10 "$trabalho/maximised.png" near "$(lx 40)" "$(ly 490)" "$(lw 120)" "$(lw 40)" 0 0 0 100 3
  quadro "maximised"
  titulo
  for _ in $(seq 50); do e2e_geometry; [ "$WIDTH x $HEIGHT" = "$antes" ] && break; sleep 0.1; done
  if [ "$WIDTH x $HEIGHT" = "$antes" ]; then
    echo "ok   restored to $antes"
    e2e_until 10 "$trabalho/restored.png" near "$(lx 40)" "$(ly 490)" "$(lw 120)" "$(lw 40)" 0 0 0 100 3
    quadro "restored"
  else
    echo "FAIL the window was not restored: $WIDTH x $HEIGHT, not $antes"
    falhas=$((falhas + 1))
  fi
fi
exit $((falhas > 0))

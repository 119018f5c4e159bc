#!/usr/bin/env bash
# Builds an order-5 board in the real program on a private X display with a window manager,
# checks the screenshot's pixels, then starts a paced construction and closes the window from
# its frame while it waits for "Próxima".
#   board.sh PROGRAM PIXEL_COUNTER SCREENSHOT_COPY
set -uo pipefail
programa=$1 conta=$2 copia=$3
source "$(dirname "$0")/xsession.sh"

e2e_display openbox
e2e_program "$programa"
# 5 over the selected "4", and Enter in the box starts at once; the sum comes last.
xdotool key 5 Return
e2e_until 10 "$trabalho/shot.png" near "$(lx 40)" "$(ly 490)" "$(lw 100)" "$(lw 40)" 0 0 0 100 3
cp "$shot" "$copia"
echo "screenshot in $copia"

# The board of order 5 runs from (520, 420) to (820, 720) in cells of 60, its frame 2 outside.
check "board colour inside the board" "$(lx 530)" "$(ly 430)" "$(lw 280)" "$(lw 280)" 255 230 200 0 60
check "frame left of the board" "$(lx 512)" "$(ly 440)" $(($(lx 519) - $(lx 512))) "$(lw 260)" 0 140 100 10 10
check "frame right of the board" "$(lx 821)" "$(ly 440)" $(($(lx 828) - $(lx 821))) "$(lw 260)" 0 140 100 10 10
check "frame above the board" "$(lx 540)" "$(ly 412)" "$(lw 260)" $(($(ly 419) - $(ly 412))) 0 140 100 10 10
check "frame below the board" "$(lx 540)" "$(ly 721)" "$(lw 260)" $(($(ly 728) - $(ly 721))) 0 140 100 10 10
check "white outside the frame" "$(lx 840)" "$(ly 420)" "$(lw 100)" "$(lw 300)" 255 255 255 0 99
for i in 0 1 2 3 4; do
  for j in 0 1 2 3 4; do
    check "a number in cell ($((i + 1)), $((j + 1)))" "$(lx $((526 + 60 * j)))" "$(ly $((426 + 60 * i)))" \
      "$(lw 48)" "$(lw 48)" 0 0 0 100 1
  done
done
check "the sum 65 at (40, 490)" "$(lx 40)" "$(ly 490)" "$(lw 100)" "$(lw 40)" 0 0 0 100 3

# With Ver etapas ticked the next start waits for Próxima before its first number; closing
# the window from its frame (the window manager's Alt+F4) must end the program at once.
xdotool mousemove $((X + $(lx 40))) $((Y + $(ly 315))) click 1
sleep 0.3
xdotool mousemove $((X + $(lx 60))) $((Y + $(ly 196))) click 1
e2e_until 10 "$trabalho/waiting.png" near "$(lx 526)" "$(ly 426)" "$(lw 48)" "$(lw 48)" 255 230 200 0 99
check "the restarted board waits with empty cells" "$(lx 526)" "$(ly 426)" "$(lw 48)" "$(lw 48)" 255 230 200 0 99
if ! kill -0 "$ppid" 2>/dev/null; then
  echo "FAIL the program ended before its window was closed"
  falhas=$((falhas + 1))
else
  # The window manager may still be settling under load: activation is tried a few times, since
  # its Alt+F4 closes the active window.
  for _ in 1 2 3 4 5; do
    timeout 2 xdotool windowactivate --sync "$janela" 2>/dev/null && break
    sleep 0.3
  done
  xdotool key alt+F4
  if e2e_ended 1; then
    echo "ok   closing the window from its frame during a wait ended the program (code $codigo)"
  else
    echo "FAIL the program still runs a second after its window was closed from the frame"
    echo "--- the window manager said:"; cat "$trabalho/openbox.log"
    falhas=$((falhas + 1))
  fi
fi
exit $((falhas > 0))

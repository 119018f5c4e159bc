#!/usr/bin/env bash
# Opens the program on a private 1024 x 768 X display, checks what its first screen shows,
# then closes it with "Fechar".
#   startup.sh PROGRAM PIXEL_COUNTER SCREENSHOT_COPY
set -uo pipefail
programa=$1 conta=$2 copia=$3
for ferramenta in Xvfb xdotool import xdpyinfo; do
  command -v "$ferramenta" >/dev/null || { echo "missing $ferramenta: run scripts/deps.sh"; exit 1; }
done
trabalho=$(mktemp -d)
xpid="" ppid=""
trap 'kill $ppid $xpid 2>/dev/null; rm -rf "$trabalho"' EXIT

# Xvfb picks a free display itself, so that runs side by side never share one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$trabalho/display" 2>"$trabalho/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [ -s "$trabalho/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$trabalho/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$trabalho/xvfb.log"; exit 1; }

"$programa" 2>"$trabalho/program.log" &
ppid=$!
janela=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -1)
[ -n "$janela" ] || { echo "no window named Form1"; cat "$trabalho/program.log"; exit 1; }
sleep 1.5
import -window root "$trabalho/shot.png"
cp "$trabalho/shot.png" "$copia"
eval "$(xdotool getwindowgeometry --shell "$janela")"  # X Y WIDTH HEIGHT of the client area
echo "window $WIDTH x $HEIGHT at $X,$Y; screenshot in $copia"

falhas=0
# check NAME X Y W H R G B TOLERANCE MIN_PERCENT [not] -- X Y W H in client pixels
check() {
  local nome=$1 x=$2 y=$3 w=$4 h=$5 r=$6 g=$7 b=$8 tol=$9 minimo=${10} modo=${11:-}
  read -r achados total < <("$conta" "$trabalho/shot.png" $((X + x)) $((Y + y)) "$w" "$h" "$r" "$g" "$b" "$tol" $modo)
  if [ "$total" -gt 0 ] && [ $((achados * 100)) -ge $((minimo * total)) ]; then
    echo "ok   $nome: $achados of $total"
  else
    echo "FAIL $nome: $achados of $total pixels, wanted at least $minimo%"
    falhas=$((falhas + 1))
  fi
}
# Logical units span the screen, 1024 x 768, across the client area.
lx() { echo $(($1 * WIDTH / 1024)); }
ly() { echo $(($1 * HEIGHT / 768)); }
# Designed controls are placed in twips, 15 to the pixel at 96 dots per inch.
tw() { echo $(($1 / 15)); }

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
for _ in $(seq 50); do kill -0 "$ppid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$ppid" 2>/dev/null; then
  echo "FAIL Fechar did not end the program"
  falhas=$((falhas + 1))
else
  wait "$ppid"; codigo=$?; ppid=""
  if [ "$codigo" -eq 0 ]; then echo "ok   Fechar ended the program"; else
    echo "FAIL the program ended with code $codigo"; cat "$trabalho/program.log"; falhas=$((falhas + 1)); fi
fi
exit $((falhas > 0))

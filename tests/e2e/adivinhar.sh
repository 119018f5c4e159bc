#!/usr/bin/env bash
# The quiz in the real program under a window manager, answered by the mouse and the keys:
# "Adivinhar" ticked by a click, an order-3 question answered wrong by a click and right by the
# arrows and Enter, an order-6 question with its LUX block framed, then the same boards with the
# box cleared, where none of the quiz's marks may show.
#   adivinhar.sh PROGRAM PIXEL_COUNTER SCREENSHOT_COPY
set -uo pipefail
programa=$1 conta=$2 copia=$3
# The screen the window is laid out for, so that the playback column is on it too.
e2e_tela=1280x1024
source "$(dirname "$0")/xsession.sh"

# A plain board of order N: its cells' side and the left and top of cell (1, 1).
quadro() {
  case $1 in
    3) lado=120 esquerda=520 topo=420 ;;
    6) lado=60 esquerda=460 topo=360 ;;
  esac
  ordem=$1
}
# The logical place X Y of cell I J's middle half, clear of the grid lines, the cursor's
# ticks and the wrong answer's cross, where only a number leaves black ink.
meio() { echo $((esquerda + (${2} - 1) * lado + lado / 4)) $((topo + (${1} - 1) * lado + lado / 4)); }
# Near colour R G B with TOLERANCE in cell I J (whole), at least MIN_PERCENT of it.
na_casa() {
  local i=$1 j=$2
  shift 2
  near "$(lx $((esquerda + (j - 1) * lado)))" "$(ly $((topo + (i - 1) * lado)))" "$(lw "$lado")" "$(lw "$lado")" "$@"
}
tinta() { local x y; read -r x y < <(meio "$1" "$2"); near "$(lx "$x")" "$(ly "$y")" "$(lw $((lado / 2)))" "$(lw $((lado / 2)))" 0 0 0 100 3; }
# The cells holding a number, as "I,J" words.
com_numero() {
  local i j cheias=""
  for i in $(seq "$ordem"); do
    for j in $(seq "$ordem"); do
      tinta "$i" "$j" && cheias+=" $i,$j"
    done
  done
  echo "${cheias# }"
}
# Exactly the cells listed hold a number.
espera_numeros() { e2e_expect "$1" com_numero "$2"; }
# The whole board, a little beyond its frame.
no_quadro() {
  local nome=$1
  shift
  check "$nome" "$(lx $((esquerda - 6)))" "$(ly $((topo - 6)))" "$(lw $((ordem * lado + 12)))" \
    "$(lw $((ordem * lado + 12)))" "$@"
}

e2e_display openbox
e2e_program "$programa"
longe

# Ticked by a click on its label; Enter in the order box then asks for the 1 on the empty board.
clica 1140 334
clica 61 131
xdotool key ctrl+a type 3
xdotool key Return
quadro 3
e2e_until 10 "$trabalho/shot.png" na_casa 1 1 20 20 160 40 3
espera_numeros "the quiz starts on the empty board of order 3" ""
check "the cell cursor stands in cell (1, 1)" "$(lx 520)" "$(ly 420)" "$(lw 120)" "$(lw 120)" 20 20 160 40 3
check "the question in the explanation's place" "$(lx 1104)" "$(ly 378)" "$(lw 172)" "$(lw 40)" 0 0 0 100 2
check "Ver etapas was ticked for the quiz" "$(lx 24)" "$(ly 306)" "$(lw 16)" "$(lw 16)" 0 0 0 100 5

# The 1 goes in row 1, column 2: a click on cell (3, 3) is wrong, and marked there in red.
clica 820 720
if e2e_until 10 "$trabalho/wrong.png" na_casa 3 3 200 0 0 60 2; then
  echo "ok   a click on a wrong cell marks it in red"
else
  echo "FAIL no red mark in cell (3, 3) after a wrong click"; falhas=$((falhas + 1))
fi
# The cell was empty: the cross runs corner to corner, red in both the top-right and the
# bottom-left corner, and none in the middle of the sides, where the cross does not pass.
check "a cross in the wrong cell's top-right corner" "$(lx 840)" "$(ly 665)" "$(lw 35)" "$(lw 35)" 200 0 0 60 5
check "and in its bottom-left corner" "$(lx 766)" "$(ly 744)" "$(lw 30)" "$(lw 30)" 200 0 0 60 5
check "no red in the middle of its left side" "$(lx 766)" "$(ly 705)" "$(lw 14)" "$(lw 30)" 200 0 0 60 100 not
espera_numeros "a wrong answer places no number" ""
check "no red in rows 1 and 2" "$(lx 514)" "$(ly 414)" "$(lw 372)" "$(lw 244)" 200 0 0 60 100 not
check "no red in cells (3, 1) and (3, 2)" "$(lx 514)" "$(ly 662)" "$(lw 244)" "$(lw 124)" 200 0 0 60 100 not

# The cursor starts where the last answer was: up, up, left and Enter answer cell (1, 2).
xdotool key Up Up Left Return
espera_numeros "the arrows and Enter place the 1 in cell (1, 2)" "1,2"
no_quadro "no red left on the board after the right answer" 200 0 0 60 100 not
check "the cursor followed to cell (1, 2)" "$(lx 640)" "$(ly 420)" "$(lw 120)" "$(lw 120)" 20 20 160 40 3
check "and left cell (3, 3)" "$(lx 760)" "$(ly 660)" "$(lw 120)" "$(lw 120)" 20 20 160 40 100 not

# Order 6 is built by LUX: the 1 is asked inside block (1, 2), framed in dashed green.
clica 61 131
xdotool key ctrl+a type 6
xdotool key Return
quadro 6
bloco() { near "$(lx 576)" "$(ly 356)" "$(lw 128)" "$(lw 128)" 0 120 60 30 2; }
if e2e_until 10 "$trabalho/shot.png" bloco; then
  echo "ok   the block asked about is framed in green"
else
  echo "FAIL no green frame round block (1, 2): $achados of $total pixels"; falhas=$((falhas + 1))
fi
espera_numeros "the order-6 quiz starts on the empty board" ""
# Dashed: along the middle of the frame's top side, green and gaps take turns.
check "the frame's top side is dashed: green on it" "$(lx 582)" "$(ly 361)" "$(lw 116)" 1 0 120 60 30 40
check "the frame's top side is dashed: gaps in it" "$(lx 582)" "$(ly 361)" "$(lw 116)" 1 0 120 60 30 20 not
# Block (2, 2), from just below the asked block's lower side: no frame on its other three sides.
check "no green frame round block (2, 2)" "$(lx 576)" "$(ly 485)" "$(lw 128)" "$(lw 119)" 0 120 60 30 100 not
# In an L block the 1 goes top right: a click there is right at once.
clica 670 390
espera_numeros "a click on cell (1, 4) places the 1" "1,4"
no_quadro "a right answer leaves no red" 200 0 0 60 100 not
check "the 2 is asked in the same block, still framed" "$(lx 576)" "$(ly 356)" "$(lw 128)" "$(lw 128)" 0 120 60 30 2
cp "$shot" "$copia"
echo "screenshot in $copia"

# The box cleared by a click: the finished boards of orders 3 and 6 show none of the quiz's marks.
clica 1140 334
for n in 3 6; do
  clica 61 131
  xdotool key ctrl+a type "$n"
  xdotool key Return End
  longe
  quadro "$n"
  todas=$(for i in $(seq "$n"); do for j in $(seq "$n"); do echo -n "$i,$j "; done; done)
  espera_numeros "Adivinhar cleared: End shows the whole square of order $n" "${todas% }"
  no_quadro "order $n: no cell cursor" 20 20 160 40 100 not
  no_quadro "order $n: no red mark" 200 0 0 60 100 not
  no_quadro "order $n: no green block frame" 0 120 60 30 100 not
  check "order $n: nothing in the explanation's place" "$(lx 1104)" "$(ly 378)" "$(lw 172)" "$(lw 552)" 255 255 255 0 100
done
exit $((falhas > 0))

#!/usr/bin/env bash
# Checking a square typed in, in the real program under a window manager: "Conferir…", an empty
# board of order 3 typed into by digits and Tab, checked from the button Tab reaches, then one
# cell corrected by a click and checked by Enter; Esc leaves, and a text file the program
# exported is opened through the file dialog and checked. Each check is read off the screen:
# the marks in the cells and the colour of every line's sum beside the board.
#   conferir.sh PROGRAM PIXEL_COUNTER SCREENSHOT_COPY
set -uo pipefail
programa=$1 conta=$2 copia=$3
# The screen the window is laid out for, so that the playback column is on it too.
e2e_tela=1280x1024
source "$(dirname "$0")/xsession.sh"

mensagens() { xdotool search --onlyvisible --name '^Quadrado mágico$' 2>/dev/null | wc -l; }

# The grid stands where an explained board of its order does: cells of 120 from (449, 360) for
# order 3, of 60 from (509, 420) for order 4, a margin to the sums of 40 and 20; each sum's
# line of type is 22 high.
grade() {
  case $1 in
    3) lado=120 esquerda=449 topo=360 margem=40 ;;
    4) lado=60 esquerda=509 topo=420 margem=20 ;;
  esac
  ordem=$1
}
# The logical X Y of a sum's top left: linha I, coluna J, principal or secundaria.
lugar_da_soma() {
  local direita=$((esquerda + ordem * lado + margem + 2)) base=$((topo + ordem * lado + margem))
  case $1 in
    linha) echo "$direita" $((topo + ($2 - 1) * lado + (lado - 22) / 2)) ;;
    coluna) echo $((esquerda + ($2 - 1) * lado + lado / 2 - 11)) "$base" ;;
    principal) echo "$direita" "$base" ;;
    secundaria) echo "$direita" $((topo - margem - 22)) ;;
  esac
}
# Near R G B TOLERANCE, at least MIN_PERCENT of the place of sum KIND [K] (two digits, box and
# zigzag included).
na_soma() {
  local x y
  read -r x y < <(lugar_da_soma "$1" "${2:-0}")
  near "$(lx $((x - 5)))" "$(ly $((y - 4)))" "$(lw 34)" "$(lw 30)" "${@:3}"
}
# How each of the 2N + 2 sums shows: v (reached: green in a box) or x (missed: red), in the
# order rows, columns, main diagonal, other diagonal.
somas() {
  local saida="" k
  cor() {
    if na_soma "$@" 0 115 55 40 5 && na_soma "$@" 200 0 0 60 100 not; then saida+=v
    elif na_soma "$@" 200 0 0 60 4 && na_soma "$@" 0 115 55 40 100 not; then saida+=x
    else saida+="?"; fi
  }
  for k in $(seq "$ordem"); do cor linha "$k"; done
  for k in $(seq "$ordem"); do cor coluna "$k"; done
  cor principal 0
  cor secundaria 0
  echo "$saida"
}
espera_somas() { e2e_expect "$1: $2" somas "$2"; }
# Cell I J, whole, its grid lines left out.
na_casa() {
  local i=$1 j=$2
  shift 2
  near "$(lx $((esquerda + (j - 1) * lado + 2)))" "$(ly $((topo + (i - 1) * lado + 2)))" \
    "$(lw $((lado - 4)))" "$(lw $((lado - 4)))" "$@"
}
# The cells (as "I,J" words) showing colour R G B TOLERANCE on at least MIN_PERCENT of them.
casas_com() {
  local i j achadas=""
  for i in $(seq "$ordem"); do
    for j in $(seq "$ordem"); do
      na_casa "$i" "$j" "$@" && achadas+=" $i,$j"
    done
  done
  echo "${achadas# }"
}
casas() {
  local nome=$1 esperadas=$2 achadas
  shift 2
  achadas=$(casas_com "$@")
  if [ "$achadas" = "$esperadas" ]; then echo "ok   $nome"
  else echo "FAIL $nome: in ($achadas), wanted ($esperadas)"; falhas=$((falhas + 1)); fi
}
# Every cell of order N, as casas_com lists them.
todas() { local i j s=""; for i in $(seq "$1"); do for j in $(seq "$1"); do s+=" $i,$j"; done; done; echo "${s# }"; }

e2e_display openbox
e2e_program "$programa"
longe

# 3 over the selected 4 in the order box; "Conferir…" asks which square, Enter takes an empty board.
xdotool key 3
clica 60 248
if e2e_until 10 "$trabalho/shot.png" test "$(mensagens)" -eq 1; then
  echo "ok   Conferir… asks which square to check"
else
  echo "FAIL no question after Conferir…"; falhas=$((falhas + 1))
fi
xdotool key Return
grade 3
vazia() { [ "$(casas_com 255 230 200 0 75)" = "$(todas 3)" ]; }
if e2e_until 10 "$trabalho/shot.png" vazia; then
  echo "ok   an empty board of order 3 in the explained board's place"
else
  echo "FAIL no empty order-3 grid from (449, 360)"; falhas=$((falhas + 1))
fi
check "its frame on the left" "$(lx 441)" "$(ly 400)" $(($(lx 448) - $(lx 441))) "$(lw 280)" 0 140 100 10 10

# Nine numbers with Tab between, the 9 twice; Tab past the last cell reaches "Conferir", and
# Space presses it. Rows 1 and 2, columns 1 and 2 and the other diagonal make 15.
xdotool key 8 Tab 1 Tab 6 Tab 3 Tab 5 Tab 7 Tab 4 Tab 9 Tab 9 Tab space
espera_somas "the check by the button: row 3, column 3 and the main diagonal missed" vvxvvxxv
casas "the repeated 9s carry magenta brackets" "3,2 3,3" 160 0 150 40 1
casas "a number in every cell" "$(todas 3)" 0 0 0 100 1
casas "no cell marked empty" "" 190 105 0 40 1
casas "no number marked out of range" "" 200 0 0 60 1
check "the verdict in the explanation's place" "$(lx 1104)" "$(ly 378)" "$(lw 172)" "$(lw 200)" 0 0 0 100 3
cp "$shot" "$trabalho/repetido.png"

# A click on cell (3, 3), a 2 over its number, and Enter on the board checks again.
clica 749 660
xdotool key 2 Return
espera_somas "corrected, the square is magic: every sum reached" vvvvvvvv
casas "no brackets left" "" 160 0 150 40 1
check "no red anywhere round the board" "$(lx 400)" "$(ly 280)" "$(lw 520)" "$(lw 520)" 200 0 0 60 100 not
check "the magic sum written above the board" "$(lx 449)" "$(ly 298)" "$(lw 150)" "$(lw 22)" 0 0 0 100 5

# Esc leaves the editor, and with no construction shown the focus goes back to the button: Space
# there asks again, where it must not press "Fechar".
xdotool key Escape
apagado() { near "$(lx 400)" "$(ly 280)" "$(lw 520)" "$(lw 520)" 255 255 255 0 100; }
if e2e_until 10 "$trabalho/shot.png" apagado; then echo "ok   Esc takes the board away"
else echo "FAIL the board stayed after Esc"; falhas=$((falhas + 1)); fi
xdotool key space
if e2e_until 10 "$trabalho/shot.png" test "$(mensagens)" -eq 1; then
  echo "ok   Space after Esc asks again which square to check"
else
  echo "FAIL no question after Esc and Space"; falhas=$((falhas + 1))
fi
kill -0 "$ppid" 2>/dev/null || { echo "FAIL the program ended"; exit 1; }

# "Abrir arquivo…", next after the default button, opens the file dialog; the square of order 4
# the program exports is typed in by its path.
"$programa" --order 4 --export "$trabalho/quadrado-4.txt" || echo "FAIL --export wrote no square"
xdotool key Tab space
if timeout 10 xdotool search --sync --onlyvisible --name '^Abrir um quadrado$' >/dev/null; then
  echo "ok   Abrir arquivo… opens the file dialog"
  sleep 0.5
  xdotool type "$trabalho/quadrado-4.txt"
  xdotool key Return
else
  echo "FAIL no file dialog"; falhas=$((falhas + 1))
fi
grade 4
cheia() { [ "$(casas_com 0 0 0 100 1)" = "$(todas 4)" ]; }
if e2e_until 10 "$trabalho/shot.png" cheia; then
  echo "ok   the file's order-4 square fills a grid of order 4"
else
  echo "FAIL the file's square is not on the board: numbers in ($(casas_com 0 0 0 100 1))"; falhas=$((falhas + 1))
fi
xdotool key Return
espera_somas "the file's square checked: every sum reached" vvvvvvvvvv
casas "no marks in its cells" "" 160 0 150 40 1
check "no red anywhere round it" "$(lx 460)" "$(ly 350)" "$(lw 400)" "$(lw 400)" 200 0 0 60 100 not
cp "$shot" "$copia"
echo "screenshot in $copia"
exit $((falhas > 0))

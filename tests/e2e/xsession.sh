# Sourced by the end-to-end scripts: a private X display (1024 x 768 unless the caller sets
# e2e_tela, say to 1280x1024), the program in it, and checks of a screenshot's pixels in the
# program's logical units.
#   e2e_display [openbox]   e2e_program PROGRAM   e2e_geometry   e2e_shot FILE   e2e_ended SECONDS
#   check NAME X Y W H R G B TOLERANCE MIN_PERCENT [not]   (client pixels)
#   near X Y W H R G B TOLERANCE MIN_PERCENT [not]   (the same test, silent)
#   e2e_until SECONDS FILE COMMAND...   (screenshots until COMMAND holds on one)
#   lx / ly (logical places to client pixels)   lw (a logical length in pixels)
# The caller sets conta (the pixel counter); failures are counted in falhas.
e2e_tela=${e2e_tela:-1024x768}
for ferramenta in Xvfb xdotool import xdpyinfo xwininfo xprop openbox; do
  command -v "$ferramenta" >/dev/null || { echo "missing $ferramenta: run scripts/deps.sh"; exit 1; }
done
trabalho=$(mktemp -d)
# The program starts as on a first run: settings kept by an earlier run stay out.
export XDG_CONFIG_HOME="$trabalho/config"
xpid="" wmpid="" ppid=""
falhas=0
trap 'kill $ppid $wmpid $xpid 2>/dev/null; rm -rf "$trabalho"' EXIT

e2e_display() {
  # Xvfb picks a free display itself, so that runs side by side never share one. Without
  # -noreset the server resets when its last client leaves, and a client that connects during
  # the reset (the window manager, right after the probe below) is turned away.
  Xvfb -displayfd 3 -screen 0 "${e2e_tela}x24" -nolisten tcp -noreset 3>"$trabalho/display" 2>"$trabalho/xvfb.log" &
  xpid=$!
  for _ in $(seq 100); do [ -s "$trabalho/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$trabalho/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$trabalho/xvfb.log"; exit 1; }
  if [ "${1:-}" = openbox ]; then
    # The private configuration directory keeps the user's own key bindings out.
    openbox >"$trabalho/openbox.log" 2>&1 &
    wmpid=$!
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
      { echo "the window manager did not start"; cat "$trabalho/openbox.log"; exit 1; }
  fi
}

# Starts the program and waits for its window; sets ppid, janela and the client area's
# X Y WIDTH HEIGHT on the screen.
e2e_program() {
  "$1" 2>"$trabalho/program.log" &
  ppid=$!
  janela=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -1)
  [ -n "$janela" ] || { echo "no window named Form1"; cat "$trabalho/program.log"; exit 1; }
  sleep 1.5
  e2e_geometry
  echo "window $WIDTH x $HEIGHT at $X,$Y"
}

# The client area's X Y WIDTH HEIGHT on the screen, as the window manager now has it;
# xwininfo, not xdotool getwindowgeometry, which counts a frame's offset twice.
e2e_geometry() {
  local info
  info=$(xwininfo -id "$janela")
  X=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
  WIDTH=$(awk '/Width:/ { print $2 }' <<<"$info")
  HEIGHT=$(awk '/Height:/ { print $2 }' <<<"$info")
}

e2e_shot() { import -window root "$1"; shot=$1; }

# Whether the program has ended within SECONDS; reaps it.
e2e_ended() {
  local decimos=$(($1 * 10))
  for _ in $(seq "$decimos"); do kill -0 "$ppid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$ppid" 2>/dev/null && return 1
  wait "$ppid"; codigo=$?; ppid=""
  return 0
}

# Leaves the counts in achados and total.
near() {
  local x=$1 y=$2 w=$3 h=$4 r=$5 g=$6 b=$7 tol=$8 minimo=$9 modo=${10:-}
  achados=0 total=0
  read -r achados total < <("$conta" "$shot" $((X + x)) $((Y + y)) "$w" "$h" "$r" "$g" "$b" "$tol" $modo)
  [ "$total" -gt 0 ] && [ $((achados * 100)) -ge $((minimo * total)) ]
}

check() {
  local nome=$1
  shift
  if near "$@"; then
    echo "ok   $nome: $achados of $total"
  else
    echo "FAIL $nome: $achados of $total pixels, wanted at least $9%"
    falhas=$((falhas + 1))
  fi
}

# The program draws as its events come in, late on a loaded machine: rather than sleep a
# guess, look again until the screen shows what is awaited. Fails when SECONDS pass first.
e2e_until() {
  local fim=$((SECONDS + $1)) arquivo=$2
  shift 2
  until e2e_shot "$arquivo" && "$@"; do
    [ "$SECONDS" -lt "$fim" ] || return 1
    sleep 0.2
  done
}

# The layout's 1280 x 1024 units fill the client area at one scale, centred; the scale in
# thousandths of a pixel to the unit.
# A click at the logical place X Y of the client area, and the mouse put away to its top-right
# corner, off the board and the controls.
clica() { xdotool mousemove $((X + $(lx "$1"))) $((Y + $(ly "$2"))) click 1; }
longe() { xdotool mousemove $((X + WIDTH - 5)) $((Y + 5)); }

# e2e_expect NAME READ EXPECTED: waits until what the function READ makes of a fresh
# screenshot is EXPECTED; "ok NAME", or a failure naming what it read instead.
e2e_expect() {
  local nome=$1 le=$2 esperado=$3
  _e2e_le_igual() { [ "$($le)" = "$esperado" ]; }
  if e2e_until 10 "$trabalho/shot.png" _e2e_le_igual; then
    echo "ok   $nome"
  else
    echo "FAIL $nome: read ($($le)), wanted ($esperado)"
    falhas=$((falhas + 1))
  fi
}

escala() {
  local a=$((WIDTH * 1000 / 1280)) b=$((HEIGHT * 1000 / 1024))
  echo $((a < b ? a : b))
}
lx() { local s; s=$(escala); echo $(((WIDTH * 1000 - 1280 * s) / 2000 + $1 * s / 1000)); }
ly() { local s; s=$(escala); echo $(((HEIGHT * 1000 - 1024 * s) / 2000 + $1 * s / 1000)); }
# A length in logical units, in pixels.
lw() { echo $(($1 * $(escala) / 1000)); }

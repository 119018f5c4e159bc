# Sourced by the end-to-end scripts: a private 1024 x 768 X display, the program in it, and
# checks of a screenshot's pixels in the program's logical units.
#   e2e_display [openbox]   e2e_program PROGRAM   e2e_shot FILE   e2e_ended SECONDS
#   check NAME X Y W H R G B TOLERANCE MIN_PERCENT [not]   (client pixels)
#   lx / ly (logical units to client pixels)   tw (twips to pixels)
# The caller sets conta (the pixel counter); failures are counted in falhas.
for ferramenta in Xvfb xdotool import xdpyinfo xwininfo xprop openbox; do
  command -v "$ferramenta" >/dev/null || { echo "missing $ferramenta: run scripts/deps.sh"; exit 1; }
done
trabalho=$(mktemp -d)
xpid="" wmpid="" ppid=""
falhas=0
trap 'kill $ppid $wmpid $xpid 2>/dev/null; rm -rf "$trabalho"' EXIT

e2e_display() {
  # Xvfb picks a free display itself, so that runs side by side never share one. Without
  # -noreset the server resets when its last client leaves, and a client that connects during
  # the reset (the window manager, right after the probe below) is turned away.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$trabalho/display" 2>"$trabalho/xvfb.log" &
  xpid=$!
  for _ in $(seq 100); do [ -s "$trabalho/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$trabalho/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$trabalho/xvfb.log"; exit 1; }
  if [ "${1:-}" = openbox ]; then
    # A private configuration directory keeps the user's own key bindings out.
    XDG_CONFIG_HOME="$trabalho/config" openbox >"$trabalho/openbox.log" 2>&1 &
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
  # xwininfo, not xdotool getwindowgeometry, which counts a frame's offset twice.
  local info
  info=$(xwininfo -id "$janela")
  X=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
  WIDTH=$(awk '/Width:/ { print $2 }' <<<"$info")
  HEIGHT=$(awk '/Height:/ { print $2 }' <<<"$info")
  echo "window $WIDTH x $HEIGHT at $X,$Y"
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

check() {
  local nome=$1 x=$2 y=$3 w=$4 h=$5 r=$6 g=$7 b=$8 tol=$9 minimo=${10} modo=${11:-}
  read -r achados total < <("$conta" "$shot" $((X + x)) $((Y + y)) "$w" "$h" "$r" "$g" "$b" "$tol" $modo)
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

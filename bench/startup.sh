#!/usr/bin/env bash
# Start-up of the program beside a minimal Qt Widgets window with the same kinds of controls:
# the time from starting the process to its first frame on the screen, and the peak resident
# memory, each run RUNS times (alternating the two programs) on a private 1024 x 768 Xvfb
# display and on the offscreen platform. Prints the median and the spread (min to max).
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -uo pipefail
export LC_ALL=C  # a decimal point in EPOCHREALTIME and in the figures
cd "$(dirname "$0")/.."
construcao=${1:-build} vezes=${2:-20}
programas=("$construcao/quadrado-magico" "$construcao/bench/bench_minimal_window")
for p in "${programas[@]}"; do
  [ -x "$p" ] || { echo "missing $p: build with -DQM_WITH_QT=ON -DQM_BENCHMARKS=ON"; exit 1; }
done
for ferramenta in Xvfb xdpyinfo /usr/bin/time; do
  command -v "$ferramenta" >/dev/null || { echo "missing $ferramenta: run scripts/deps.sh"; exit 1; }
done
trabalho=$(mktemp -d)
xpid=""
trap 'kill $xpid 2>/dev/null; rm -rf "$trabalho"' EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$trabalho/display" 2>"$trabalho/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [ -s "$trabalho/display" ] && break; sleep 0.1; done
tela=":$(head -1 "$trabalho/display")"
DISPLAY=$tela xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$trabalho/xvfb.log"; exit 1; }

# uma PLATAFORMA PROGRAMA: appends "milliseconds kilobytes" to the program's results.
uma() {
  local plataforma=$1 programa=$2 inicio quadro rss
  inicio=$EPOCHREALTIME
  if [ "$plataforma" = xcb ]; then
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$tela" QM_EXIT_AFTER_FIRST_FRAME=1 \
      /usr/bin/time -v -o "$trabalho/time" "$programa" >"$trabalho/out" 2>"$trabalho/err"
  else
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen QM_EXIT_AFTER_FIRST_FRAME=1 \
      /usr/bin/time -v -o "$trabalho/time" "$programa" >"$trabalho/out" 2>"$trabalho/err"
  fi
  quadro=$(awk '/^first-frame-us/ { print $2 }' "$trabalho/out")
  rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$trabalho/time")
  [ -n "$quadro" ] || { echo "no first frame from $programa on $plataforma"; cat "$trabalho/err"; exit 1; }
  echo "$(( quadro - ${inicio/./} )) $rss" | awk '{ printf "%.1f %d\n", $1 / 1000, $2 }' \
    >>"$trabalho/$plataforma-$(basename "$programa")"
}

# resume ARQUIVO COLUNA: "median (min..max)" of one column.
resume() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%8.1f (%.1f..%.1f)", m, v[1], v[NR] }'
}

for plataforma in xcb offscreen; do
  for p in "${programas[@]}"; do uma "$plataforma" "$p"; done  # warm the file cache, not counted
  rm -f "$trabalho/$plataforma-"*
  for _ in $(seq "$vezes"); do
    for p in "${programas[@]}"; do uma "$plataforma" "$p"; done
  done
done

echo "$vezes runs each; median (min..max)"
printf "%-10s %-22s %-28s %s\n" platform program "first frame (ms)" "max RSS (MiB)"
for plataforma in xcb offscreen; do
  for p in "${programas[@]}"; do
    arquivo="$trabalho/$plataforma-$(basename "$p")"
    awk '{ printf "%s %.1f\n", $1, $2 / 1024 }' "$arquivo" >"$arquivo.mib"
    printf "%-10s %-22s %-28s %s\n" "$plataforma" "$(basename "$p")" "$(resume "$arquivo" 1)" "$(resume "$arquivo.mib" 2)"
  done
done

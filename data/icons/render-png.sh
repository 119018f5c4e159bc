#!/usr/bin/env bash
# Renders the raster icons from the scalable one with ImageMagick. Run by hand after
# changing the SVG; the PNGs it writes are committed. At 16 to 24 px the digits would
# only be a smudge, so those sizes show the framed grid alone, drawn one pixel wide.
set -euo pipefail
cd "$(dirname "$0")"
id=io.github.quadradomagico.QuadradoMagico
svg=scalable/$id.svg
tmp=$(mktemp --suffix=.svg)
trap 'rm -f "$tmp"' EXIT
for n in 16 22 24 32 48 64 128 256; do
  src=$svg
  if ((n <= 24)); then
    sed -e '/<g id="algarismos"/,/^  <\/g>/d' \
        -e "/<g id=\"grade\"/s/stroke-width=\"[0-9.]*\"/stroke-width=\"$(awk "BEGIN { print 256 / $n }")\"/" "$svg" >"$tmp"
    src=$tmp
  fi
  mkdir -p "${n}x${n}"
  # The SVG is 256 units at 96 dpi; this density makes it exactly n pixels wide.
  convert -background none -density "$(awk "BEGIN { print 96 * $n / 256 }")" "$src" \
    -strip -depth 8 "PNG32:${n}x${n}/$id.png"
done

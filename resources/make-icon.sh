#!/usr/bin/env bash
# Draws the program icon (a play sign on a round blue badge) at every size the tray and
# the shell ask for, from 100 % to 200 % scaling, into zelvar.ico. Run by hand when
# the picture changes; the result is committed.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -size 256x256 xc:none \
  \( -size 256x256 radial-gradient:'#4fc3ff'-'#0a4f9c' \) \
  \( -size 256x256 xc:black -fill white -draw "circle 128,128 128,8" \) \
  -delete 0 -alpha off -compose copy_opacity -composite \
  -fill white -stroke '#08386e' -strokewidth 6 -draw "polygon 100,72 100,184 192,128" \
  "$work/master.png"

sizes=(16 20 24 32 40 48 64 256)
for s in "${sizes[@]}"; do
  convert "$work/master.png" -filter Lanczos -resize "${s}x${s}" "$work/icon-$s.png"
done
convert $(printf "$work/icon-%s.png " "${sizes[@]}") zelvar.ico

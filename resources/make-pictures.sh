#!/usr/bin/env bash
# Draws the pictures of the main and About windows and the Control menu's glyphs, each
# at twice its size at 96 DPI so that it stays crisp up to 200 % scaling (the program
# scales them to the screen at run time). Run by hand when a picture changes; the
# results are committed:
#   background.jpg  1120 x 848  the main window's face from x = 24 (560 x 424)
#   title.jpg         66 x 66   the title block's badge (33 x 33)
#   emblem.jpg        66 x 66   the About window's emblem (33 x 33)
#   glyphs.bmp       192 x 32   six 32 x 32 glyphs with alpha, in the Control menu's
#                               order: next, play/pause, previous, repeat, stop, shuffle
#   tick.bmp          32 x 32   the check items' red tick with alpha (16 x 16)
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

blue_light='#4fc3ff'
blue_deep='#0a4f9c'
ink='#1d5ea8'

# The badge of the program icon (make-icon.sh) on white, drawn large and scaled down so
# that its edge is smooth.
badge() { # output, extra draw arguments...
  local out=$1; shift
  convert -size 264x264 xc:none \
    \( -size 264x264 radial-gradient:"$blue_light"-"$blue_deep" \) \
    \( -size 264x264 xc:black -fill white -draw "circle 132,132 132,14" \) \
    -delete 0 -alpha off -compose copy_opacity -composite \
    -fill white -stroke '#08386e' -strokewidth 6 -draw "polygon 104,76 104,188 196,132" \
    "$@" "$work/badge.png"
  convert -size 264x264 xc:white "$work/badge.png" -compose over -composite \
    -filter Lanczos -resize 66x66 -quality 95 -sampling-factor 1x1 "$out"
}

badge title.jpg
# The emblem carries a ring round the badge, so the About window's picture is the
# program's own sign and yet not a copy of the title's.
badge emblem.jpg -fill none -stroke '#9fd4ff' -strokewidth 8 -draw "circle 132,132 132,30"

# The face: white at the top where the hotkeys and the title sit, a breath of blue
# towards the bottom, and faint sound waves rising from the bottom right corner behind
# the buttons.
waves=()
for i in 0 1 2 3 4 5 6; do
  radius=$((210 + i * 64))
  alpha=$(printf '0.%02d' $((16 - i * 2)))
  waves+=(-stroke "rgba(29,94,168,$alpha)" -draw "circle 1190,920 1190,$((920 - radius))")
done
convert -size 1120x848 gradient:'#ffffff-#e8f0fa' \
  \( -size 1120x848 xc:none \
     -fill 'rgba(79,160,230,0.10)' -stroke none \
     -draw "path 'M 0,848 L 0,790 C 260,730 520,820 780,760 C 930,725 1030,690 1120,700 L 1120,848 Z'" \
     -fill 'rgba(29,94,168,0.08)' \
     -draw "path 'M 0,848 L 0,820 C 300,780 560,850 840,800 C 960,780 1050,760 1120,770 L 1120,848 Z'" \
     -fill none -strokewidth 3 "${waves[@]}" \
  \) -compose over -composite \
  -stroke 'rgba(29,94,168,0.22)' -strokewidth 2 -draw "line 736,118 1104,118" \
  -quality 92 -sampling-factor 1x1 background.jpg

# The glyphs, drawn at 128 pixels and scaled to 32.
glyph() { # output, draw arguments...
  local out=$1; shift
  convert -size 128x128 xc:none -fill "$ink" -stroke none "$@" \
    -filter Lanczos -resize 32x32 "$out"
}
right_head() { echo "polygon $1,$(($2 - 17)) $(($1 + 22)),$2 $1,$(($2 + 17))"; }
left_head() { echo "polygon $1,$(($2 - 17)) $(($1 - 22)),$2 $1,$(($2 + 17))"; }
thick='-fill none -stroke '"$ink"' -strokewidth 12'

glyph "$work/g0.png" -draw "polygon 22,26 22,102 86,64" -draw "roundrectangle 90,26 106,102 3,3"
glyph "$work/g1.png" -draw "polygon 12,26 12,102 68,64" \
  -draw "roundrectangle 78,26 92,102 3,3" -draw "roundrectangle 102,26 116,102 3,3"
glyph "$work/g2.png" -draw "roundrectangle 22,26 38,102 3,3" -draw "polygon 106,26 106,102 42,64"
glyph "$work/g3.png" $thick \
  -draw "path 'M 20,70 L 20,50 Q 20,30 40,30 L 90,30'" \
  -draw "path 'M 108,58 L 108,78 Q 108,98 88,98 L 38,98'" \
  -fill "$ink" -stroke none -draw "$(right_head 86 30)" -draw "$(left_head 42 98)"
glyph "$work/g4.png" -draw "roundrectangle 30,30 98,98 8,8"
glyph "$work/g5.png" $thick \
  -draw "path 'M 10,32 L 30,32 C 60,32 62,96 92,96 L 96,96'" \
  -draw "path 'M 10,96 L 30,96 C 60,96 62,32 92,32 L 96,32'" \
  -fill "$ink" -stroke none -draw "$(right_head 94 32)" -draw "$(right_head 94 96)"

convert "$work"/g{0,1,2,3,4,5}.png +append -define bmp:format=bmp4 "BMP:glyphs.bmp"

# The tick, a quick red stroke of a pen.
convert -size 128x128 xc:none -fill none -stroke '#d62828' -strokewidth 17 \
  -draw "stroke-linecap round stroke-linejoin round path 'M 22,70 L 50,100 Q 74,50 112,16'" \
  -filter Lanczos -resize 32x32 -define bmp:format=bmp4 "BMP:tick.bmp"

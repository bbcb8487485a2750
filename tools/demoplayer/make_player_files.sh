#!/usr/bin/env bash
# Makes the files beside the demo player: the sample tracks in "Sample Tracks" and the
# uninstaller stand-in "UninstWA.exe" that the registry's uninstall entry names.
# The tracks hold no sound: zero bytes, 100 of them per second of playing time (the
# demo player's rule), and mostly an ID3v1 tag in their last 128 bytes.
# Usage: make_player_files.sh <player folder>
set -euo pipefail
export LC_ALL=C  # lengths in bytes
folder=$1
tracks="$folder/Sample Tracks"
rm -rf "$tracks"
mkdir -p "$tracks"

zeros() { head -c "$1" /dev/zero; }

# A text field of the tag: the bytes (printf %b escapes allowed), then zero bytes up to
# its size; a text that fills the field has no zero byte.
field() {
  local bytes
  bytes=$(printf '%b' "$1")
  printf '%s' "$bytes"
  zeros $(($2 - ${#bytes}))
}

# tag <title> <artist> <album> <year> <comment> <genre number>
tag() {
  printf 'TAG'
  field "$1" 30
  field "$2" 30
  field "$3" 30
  field "$4" 4
  field "$5" 30
  printf "$(printf '\\%03o' "$6")"
}

# tagged <file name> <seconds> <tag arguments...>
tagged() {
  local file="$tracks/$1" seconds=$2
  shift 2
  { zeros $((seconds * 100 - 128)); tag "$@"; } >"$file"
}

tagged "01 Morning Blues.mp3" 200 "Morning Blues" "Demo Band" "Zelvar Samples" 2024 "first sample" 0
tagged "02 Thirty Characters.mp3" 215 "A Title Of Thirty Characters!!" "Night Owls" "Zelvar Samples" 2023 "" 125
# No tag at all.
zeros 18700 >"$tracks/03 No Tag.mp3"
# Blank-padded title, an artist outside ASCII (0xE9 is e-acute in code page 1252).
tagged "04 Padded Title.mp3" 242 "Padded                        " "Caf\xe9 Trio" "" 1999 "" 17
# No artist; a genre number beyond the list.
tagged "05 Odd Genre.mp3" 230 "Odd Genre" "" "" "" "" 255
# Another kind of tag at the start only, none at the end.
{ printf 'ID3\x03\0\0\0\0\0\0'; zeros $((195 * 100 - 10)); } >"$tracks/06 Header Only.mp3"

printf 'Stands in for the player'"'"'s uninstaller; not a program.\r\n' >"$folder/UninstWA.exe"

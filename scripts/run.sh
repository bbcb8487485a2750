#!/usr/bin/env bash
# Installs what is missing, builds, registers the demo player as the installed player in
# a Wine prefix of its own and starts Zelvar.exe, from a copy of the package folder,
# together with the demo player.
# With a DISPLAY it runs there until Zelvar ends; without one it runs on a private Xvfb,
# saves a screenshot as build/run-screenshot.png, takes a tour of Zelvar's windows with
# the mouse, saving each under build/screenshots/, and ends what it started.
# ZELVAR_WIN_DIR names another Windows build folder, as for build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/wine-lib.sh"
win_dir=${ZELVAR_WIN_DIR:-$root/build/win}

"$root/scripts/install-deps.sh" win
"$root/scripts/build.sh" win

# Zelvar keeps its files beside its program: it starts from a fresh copy of the package
# folder, as a user who has just unpacked it, and what it writes stays out of the package.
app_dir="$root/build/run"
rm -rf "$app_dir"
cp -r "$win_dir/package" "$app_dir"

wine_session_begin
headless=0
if [ -z "${DISPLAY:-}" ]; then
  headless=1
  xvfb_start
fi
wine_env "$root/build/run-prefix"
wine_prefix_ensure

# On a private display there is no desktop: Wine draws one, with a taskbar and a tray.
desktop_width=1280
desktop_height=800
launch=(wine)
[ "$headless" -eq 0 ] || launch=(wine explorer "/desktop=Zelvar,${desktop_width}x$desktop_height")

# For the tour the panel lists a few actions, as a user picks them in MiniMode Options,
# and a track balloon stays up 20 s: Wine draws one only a few seconds after it is asked.
if [ "$headless" -eq 1 ]; then
  sed -i -e 's|^UsedKeys\r$|UsedKeys\r\nPlay/Pause\r\nStop\r\nPrevious\r\nNext\r\nVolume Up\r\nVolume Down\r|' \
    -e 's|^BalloonHintsTimer=.*\r$|BalloonHintsTimer=100\r|' "$app_dir/Zelvar.dat"
fi

wine_register_player "$win_dir/player"
"${launch[@]}" "$win_dir/player/Winamp.exe" >/dev/null 2>&1 &
(cd "$app_dir" && exec "${launch[@]}" ./Zelvar.exe) >/dev/null 2>&1 &
zelvar_pid=$!

if [ "$headless" -eq 0 ]; then
  echo "Zelvar runs on $DISPLAY; end it from its tray menu (Exit)."
  wait "$zelvar_pid" || true
  exit 0
fi

# Inside Wine's desktop every window of a program is an X window of its own, named by
# its caption (popup menus have none), made when the window is made and shown (mapped)
# when it is shown.

# Tries a command every tenth of a second until it succeeds, at most $1 seconds.
wait_for() { # seconds command...
  local tries=$(($1 * 10))
  shift
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# Zelvar's X windows with this caption, '(has no name)' for the popup menus, largest
# first: "id WxH+X+Y" a line.
zelvar_windows() { # caption
  local pattern=$1
  [ "$pattern" = '(has no name)' ] || pattern="\"$pattern\""
  xwininfo -root -tree | grep -F "$pattern: (\"zelvar.exe\"" |
    awk '{ for (i = 2; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { split($i, s, /[x+]/); print s[1] * s[2], $1, $i; break } }' |
    sort -rn | cut -d' ' -f2-
}

shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# The place (WxH+X+Y) of the shown window of Zelvar's with this caption, the largest;
# fails when none shows.
shown_window() { # caption
  local id place
  while read -r id place; do
    if shown "$id"; then
      echo "$place"
      return 0
    fi
  done < <(zelvar_windows "$1")
  return 1
}

shows() { shown_window "$1" >/dev/null; }
no_menu() { ! shows '(has no name)'; }
exists() { xwininfo -root -tree | grep -qF "\"$1\": (\"$2\""; }
# Whether a program has a window; the player's caption names its current track.
has_window() { xwininfo -root -tree | grep -qF "(\"$1\""; }

# The place that holds both places.
union() { # place place
  local ax ay aw ah bx by bw bh
  read -r aw ah ax ay bw bh bx by <<<"$(echo "$1 $2" | tr 'x+' '  ')"
  local left=$((ax < bx ? ax : bx)) top=$((ay < by ? ay : by))
  local right=$((ax + aw > bx + bw ? ax + aw : bx + bw)) bottom=$((ay + ah > by + bh ? ay + ah : by + bh))
  echo "$((right - left))x$((bottom - top))+$left+$top"
}

shots="$root/build/screenshots"
rm -rf "$shots"
mkdir -p "$shots"
desktop_shot="$shots/.desktop.png"

# Saves the screen, or the part of it at a place, as $shots/<name>.png.
shot() { # name [place]
  import -window root "$desktop_shot"
  if [ -n "${2:-}" ]; then
    convert "$desktop_shot" -crop "$2" +repage "$shots/$1.png"
  else
    cp "$desktop_shot" "$shots/$1.png"
  fi
  echo "Screenshot: $shots/$1.png"
}

# The pointer rests away from the tray icon and the windows: no tooltip, no lit item.
rest_pointer() { xdotool mousemove 640 $((desktop_height - 60)); }
# Wine finds the window under the pointer as it takes the click: the pointer stays a moment.
click() { # x y button
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click "$3"
  sleep 0.2
}

# Zelvar makes the About window last; the tray icon is in place by then.
wait_for 30 has_window winamp.exe || true
wait_for 30 exists About zelvar.exe || { echo "Zelvar did not come up" >&2; exit 1; }
sleep 1
shot=$root/build/run-screenshot.png
import -window root "$shot"
echo "Screenshot: $shot"

# Until the main window shows, the MiniMode panel is the only window captioned "Zelvar"
# on the screen.
if panel=$(shown_window Zelvar); then
  shot minimode-panel "$panel"
fi

# The tray icon is the only one, at the right end of the taskbar.
tray_x=$((desktop_width - 10))
tray_y=$((desktop_height - 10))
# Places at the 96 DPI of the display. The side bar's tabs and the Control menu's
# title, from the main window's top left corner:
basic_tab=(13 89)
minimode_tab=(13 194)
control_title=(54 32)
# "About" of the tray menu, from the menu's top left corner.
about_item=(40 68)

# Of the windows captioned "Zelvar" the main window is the largest; the MiniMode panel
# and the hidden application window are smaller.
read -r main_id _ < <(zelvar_windows Zelvar) || { echo "Zelvar has no main window" >&2; exit 1; }
click "$tray_x" "$tray_y" 1
rest_pointer
wait_for 5 shown "$main_id" || { echo "the main window did not show" >&2; exit 1; }
main=$(shown_window Zelvar)
read -r main_x main_y <<<"$(echo "${main#*+}" | tr '+' ' ')"
sleep 0.5
shot main "$main"

# A panel slides out from its tab in 150 ms; the other one slides in first.
for panel in "basic-options ${basic_tab[*]}" "minimode-options ${minimode_tab[*]}"; do
  read -r name x y <<<"$panel"
  click $((main_x + x)) $((main_y + y)) 1
  rest_pointer
  sleep 0.6
  shot "$name" "$main"
done
click $((main_x + minimode_tab[0])) $((main_y + minimode_tab[1])) 1
rest_pointer
sleep 0.4

click $((main_x + control_title[0])) $((main_y + control_title[1])) 1
if wait_for 3 shows '(has no name)'; then
  sleep 0.3
  shot control-menu "$(union "$main" "$(shown_window '(has no name)')")"
fi
# A click on the desktop ends the menu bar's menu mode, which Escape would only step back.
click $((desktop_width - 100)) 100 1
wait_for 3 no_menu || true

# The pointer on "About" lights it for the picture; a click chooses it.
click "$tray_x" "$tray_y" 3
rest_pointer
if wait_for 3 shows '(has no name)'; then
  tray_menu=$(shown_window '(has no name)')
  read -r menu_x menu_y <<<"$(echo "${tray_menu#*+}" | tr '+' ' ')"
  xdotool mousemove $((menu_x + about_item[0])) $((menu_y + about_item[1]))
  sleep 0.3
  shot tray-menu "$tray_menu"
  xdotool click 1
  if wait_for 3 shows About; then
    rest_pointer
    sleep 0.3
    shot about "$(shown_window About)"
  fi
fi

# The Play/Pause hotkey (F8) starts the player, Next (F11) moves it to the next track,
# which the balloon at the tray icon announces; Wine draws it a few seconds later.
rest_pointer
xdotool key F8
sleep 1.5
xdotool key F11
sleep 4
shot track-balloon "360x110+$((desktop_width - 360))+$((desktop_height - 110))"
rm -f "$desktop_shot"

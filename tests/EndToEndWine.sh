#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build under Wine on an X server, through the runner given as the third argument, on a
# Russian Windows in a Wine prefix of its own, which draws the window's frame itself; driven by real
# keys and clicks, and closed with Alt+F4. Takes PROGRAM ORACLE_PICTURE RUNNER.
set -euo pipefail
mode=wine
source "$(dirname "$0")/EndToEndSteps.sh"

start_x_screen
export WINEPREFIX="$work/wine"
launch=(env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$runner")
"${launch[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 \
    || fail "could not set up Wine"
if [ -n "$scale" ]; then
    "${launch[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$scale" /f >/dev/null 2>&1 \
        || fail "could not set Wine's resolution"
fi

launch_program
check_x_window 'sierpinski\.exe'
check_outer_bounds

# The client area starts inside the X window, whose frame Windows draws.
find_picture_in_corner
find_window_picture "$corner_x" "$corner_y"

# However small the window is dragged by its frame's corner, its client area keeps room for the
# scaled layout: the picture and, below it, the row of the depth box and the button.
xdotool mousemove --window "$window" $((width - 2)) $((height - 2)) mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove --window "$window" $((width - 2 - step * width / 8)) $((height - 2 - step * height / 8))
    sleep 0.1
done
xdotool mouseup 1
sleep 1
read -r _ _ stored_width stored_height < <(stored_bounds Form1)
least_width=$((client_x + (stored_width - 8) * picture_width / stored_picture_width - 1))
least_height=$((client_y + (stored_height - 34) * picture_height / stored_picture_height - 1))
geometry=$(xwininfo -id "$window")
shrunk="$(sed -n 's/^ *Width: *//p' <<<"$geometry")x$(sed -n 's/^ *Height: *//p' <<<"$geometry")"
[ "${shrunk%x*}" -ge "$least_width" ] && [ "${shrunk#*x}" -ge "$least_height" ] \
    || fail "dragged smaller, the window is $shrunk, less than ${least_width}x$least_height"
[ "$shrunk" != "${width}x$height" ] || fail "the window's frame could not be dragged"
echo "ok ($mode): dragged smaller, the window keeps $shrunk"

# Sized by the X server's client, as a window manager sizes it, it keeps the same room.
shrink_and_restore 1

# Wine with no window manager leaves the X server's keyboard to follow the pointer; that the keys
# typed below reach the spin box shows its focus there.
xdotool mousemove --window "$window" $(centre_of Image1)
type_and_click
paste_wheel_hold_and_copy
close_with_alt_f4
echo "passed ($mode)"

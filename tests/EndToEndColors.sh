#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The form's colour is the system's button face, the picture keeps its own white and black: the Qt
# program in a dark GTK theme ("dark"), and the Windows build under Wine with the button face colour
# set in its registry ("wine", through the runner given as the third argument). An X server with no
# window manager. Takes PROGRAM ORACLE_PICTURE [RUNNER]; COLORS is dark or wine.
set -euo pipefail
mode=${COLORS:-dark}
source "$(dirname "$0")/EndToEndSteps.sh"

start_x_screen
if [ "$mode" = wine ]; then
    export WINEPREFIX="$work/wine"
    launch=("$runner")
    "${launch[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 \
        || fail "could not set up Wine"
    "${launch[@]}" reg add 'HKCU\Control Panel\Colors' /v ButtonFace /d "0 128 0" /f >/dev/null 2>&1 \
        || fail "could not set Wine's button face colour"
    class='sierpinski\.exe'
else
    launch=(env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
    class=sierpinski
fi
launch_program
check_x_window "$class"

# The client area starts inside the X window where Windows draws the frame.
find_picture_in_corner
client_x=$corner_x client_y=$corner_y
find_picture shoot_whole_window "$client_x" "$client_y"
expect_picture 1

# The form's own colour, below the picture left of the depth box and right of the picture.
import -window "$window" "$work/window.png" || fail "no screenshot of the window"
cp "$work/window.png" "${TMPDIR:-/tmp}/sierpinski-colors-$mode.png" 2>/dev/null || true
for point in "10 570" "200 575"; do
    read -r x y < <(at $point)
    colour=$(convert "$work/window.png" -format "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]\n" info:)
    read -r red green blue <<<"$colour"
    if [ "$mode" = wine ]; then
        [ "$colour" = "0 128 0" ] || fail "the form at $x,$y is $colour, not the button face colour 0 128 0"
    else
        [ $((red + green + blue)) -lt 300 ] || fail "the form at $x,$y is $colour, not dark"
    fi
    echo "ok ($mode): the form at $x,$y is $colour"
done
echo "passed ($mode)"

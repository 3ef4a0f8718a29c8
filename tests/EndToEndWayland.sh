#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a headless Weston. It has no input seat: the program is driven the other way its
# users have, through its accessible objects, and seen in the compositor's screenshots. Qt draws the
# window's frame. Takes PROGRAM ORACLE_PICTURE.
set -euo pipefail
mode=wayland
source "$(dirname "$0")/EndToEndSteps.sh"

start_wayland_compositor "${scale:-1}" "$screen"
start_accessibility_bus
launch=(env QT_QPA_PLATFORM=wayland)
launch_program

accessible inside >"$work/inside.log" || fail "controls: $(cat "$work/inside.log")"
echo "ok ($mode): every control inside the client area"
screenshot() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && weston-screenshooter) >/dev/null 2>&1
    ls "$work"/wayland-screenshot-*.png >/dev/null 2>&1
}
shoot_screen() { screenshot && convert "$work"/wayland-screenshot-*.png -depth 8 "$1"; }
find_picture shoot_screen
echo "ok ($mode): picture of ${picture_width}x${picture_height} at $picture_x,$picture_y of the screen"
# Below the compositor's panel and in Qt's own frame, the controls are wholly on the output.
client_x=$picture_x client_y=$picture_y
expect_controls_shown shoot_screen "on the output"
cp "$work/controls.png" "${TMPDIR:-/tmp}/sierpinski-e2e-$mode-$screen-${scale:-1}-${QT_SCALE_FACTOR:-1}.png" 2>/dev/null || true
echo "ok ($mode): the spin box and the button wholly on the output"
shoot_picture() {
    screenshot && convert "$work"/wayland-screenshot-*.png \
        -crop "${picture_width}x${picture_height}+$picture_x+$picture_y" +repage "$1"
}
expect_picture_in shoot_picture 1
for text in 5 "" 2147483647 12; do
    accessible set-text "$text" || fail "could not set the text '$text'"
    expect_picture_in shoot_picture "$text"
done
echo "passed ($mode)"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on two X monitors side by side, each of its own scale (xrandr's monitors on one wide
# Xvfb screen, Qt's QT_SCREEN_SCALE_FACTORS), with no window manager. The window is laid out for the
# monitor its stored place lies on, whichever is primary; moved to the other monitor and back, it is
# laid out again for each, its picture the oracle's at that size, its controls inside it. Takes
# PROGRAM ORACLE_PICTURE; MONITORS is "NAME:WIDTHxHEIGHT+X+Y:SCALE ..." left to right, the first one
# holding the stored place and the last one primary.
set -euo pipefail
mode=screens
source "$(dirname "$0")/EndToEndSteps.sh"

read -r -a monitors <<<"${MONITORS:-left:1280x1024+0+0:1 right:2560x1600+1280+0:2}"
wide=0 high=0 factors=""
for monitor in "${monitors[@]}"; do
    IFS=: read -r name box factor <<<"$monitor"
    size=${box%%+*} place=${box#*+}
    wide=$((wide > ${place%+*} + ${size%x*} ? wide : ${place%+*} + ${size%x*}))
    high=$((high > ${size#*x} ? high : ${size#*x}))
    factors+="${factors:+;}$name=$factor"
done
start_x_server "${wide}x${high}x24"
start_accessibility_bus
# The last monitor is made first, which Qt takes for the primary one where none says it is; it holds
# the screen's own output.
for ((index = ${#monitors[@]} - 1; index >= 0; --index)); do
    monitor=${monitors[index]}
    IFS=: read -r name box _ <<<"$monitor"
    size=${box%%+*}
    output=none
    [ "$monitor" = "${monitors[-1]}" ] && output=screen
    xrandr --setmonitor "$name" "${size%x*}/300x${size#*x}/200+${box#*+}" "$output" >/dev/null \
        || fail "could not make the monitor $monitor"
done
echo "ok ($mode): monitors $(xrandr --listmonitors | tail -n +2 | awk '{print $2, $3}' | tr '\n' ' ')"

launch=(env QT_SCREEN_SCALE_FACTORS="$factors" QT_LOGGING_RULES="qt.qpa.screen=true")
launch_program
check_x_window sierpinski
primary=$(sed -n 's/.*primary output is "\(.*\)"$/\1/p' "$work/program.log")
[ "$primary" = "${monitors[-1]%%:*}" ] || fail "Qt's primary screen is '$primary'"

# on_monitor NAME:BOX:SCALE: the window laid out for the monitor, its picture and its controls.
on_monitor() {
    local name factor
    IFS=: read -r name _ factor <<<"$1"
    on_screen shoot_whole_window "$name" "$factor"
}

# move_to NAME:BOX:SCALE: moves the window onto the monitor, a little inside its top-left corner.
move_to() {
    IFS=: read -r _ box _ <<<"$1"
    local place=${box#*+}
    xdotool windowmove "$window" $((${place%+*} + 40)) $((${place#*+} + 30))
}

# shoot NAME: keeps a screenshot of the window for those who look.
keep_screenshot() {
    import -window "$window" "${TMPDIR:-/tmp}/sierpinski-screens-$1.png" 2>/dev/null || true
}

first=${monitors[0]}
on_monitor "$first"
expect_picture 1
wait_for_keyboard_focus
xdotool type --delay 50 4
expect_picture 4
keep_screenshot start
for monitor in "${monitors[@]:1}" "$first"; do
    move_to "$monitor"
    on_monitor "$monitor"
    expect_picture 4
    keep_screenshot "${monitor%%:*}"
done
# The box still takes keys, and the picture follows at the size it has now.
xdotool key Up
expect_picture 5
echo "passed ($mode)"

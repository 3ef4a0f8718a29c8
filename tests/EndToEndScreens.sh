#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on two X monitors side by side, each of its own scale (xrandr's monitors on one wide
# Xvfb screen, Qt's QT_SCREEN_SCALE_FACTORS), with no window manager. The window is laid out for the
# monitor its stored place lies on, whichever is primary; moved to the other monitor and back, it is
# laid out again for each, its picture the oracle's at that size, its controls inside it; moved into
# a corner of a monitor where it grows, it stays on that monitor. Takes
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

# window_box: "LEFT TOP WIDTH HEIGHT" of the window on the root.
window_box() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }'
}

# Moved from the monitor of the smallest scale into the bottom-right corner of the one of the largest,
# the window grows there and is kept inside that monitor, its controls on it.
mapfile -t by_scale < <(printf '%s\n' "${monitors[@]}" | sort -t: -k3,3g)
smallest=${by_scale[0]} largest=${by_scale[-1]}
move_to "$smallest"
on_monitor "$smallest"
read -r _ _ small_width small_height < <(window_box)
IFS=: read -r name box _ <<<"$largest"
size=${box%%+*} place=${box#*+}
left=${place%+*} top=${place#*+} wide=${size%x*} high=${size#*x}
xdotool windowmove "$window" $((left + wide - small_width - 10)) $((top + high - small_height - 10))
# on_largest: the window has grown and lies wholly on that monitor.
on_largest() {
    [ "$width" -gt "$small_width" ] && [ "$x" -ge "$left" ] && [ "$y" -ge "$top" ] \
        && [ $((x + width)) -le $((left + wide)) ] && [ $((y + height)) -le $((top + high)) ]
}
for _ in $(seq 100); do
    read -r x y width height < <(window_box)
    on_largest && break
    sleep 0.1
done
on_largest || fail "in the corner of $name the window at $x,$y of ${width}x${height} has not grown or leaves the monitor $box"
echo "ok ($mode): grown in the corner of $name the window at $x,$y of ${width}x${height} stays on it"
on_monitor "$largest"
expect_picture 5
keep_screenshot corner
echo "passed ($mode)"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the real program in its own X server, drives it with real key and mouse events, and checks the
# window's title and pixels against the picture the drawing core makes. With "wm" it runs under a
# window manager, with "bare" on an X server with none, with "wayland" in a headless Weston compositor,
# and with "wine" it runs the Windows build through the runner given as the fourth argument, on a
# Russian Windows in a Wine prefix of its own, which draws the window's frame itself.
#
# SCREEN sets the screen's size (1280x1024), SCALE its resolution: Xft.dpi on X11, LogPixels under
# Wine, the output scale under Wayland. A scaled layout has a larger picture, found by its frame and
# held to the core's picture of that size; the window must then lie on the screen.
set -euo pipefail
program=$1
draw_picture=$2
mode=$3
runner=${4:-}

source "$(dirname "$0")/Harness.sh"

# Without a display the program says so in one line and exits with 1, with no abort and no core dump.
if [ "$mode" = bare ]; then
    for display in "" ":$((RANDOM % 1000 + 5000))"; do
        status=0
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" >"$work/out.log" 2>"$work/err.log" \
            || status=$?
        [ "$status" = 1 ] || fail "without a display the program ended with $status: $(cat "$work/err.log")"
        [ "$(wc -l <"$work/err.log")" = 1 ] && grep -q "no display to show the window on" "$work/err.log" \
            && ! grep -qi "reinstall" "$work/err.log" || fail "without a display the program said: $(cat "$work/err.log")"
        echo "ok ($mode): with DISPLAY='$display' it says: $(cat "$work/err.log")"
    done
fi

screen=${SCREEN:-1280x1024}
scale=${SCALE:-}
scaled=""
[ -n "$scale" ] && [ "$scale" != 96 ] && [ "$scale" != 1 ] && scaled=yes
[ -n "${QT_SCALE_FACTOR:-}" ] && [ "$QT_SCALE_FACTOR" != 1 ] && scaled=yes
if [ "$mode" = wayland ]; then
    unset DISPLAY
    start_wayland_compositor "${scale:-1}" "$screen"
    start_accessibility_bus
else
    start_x_server "${screen}x24"
    # A screen reader's view of the program is read through the accessibility bus.
    [ "$mode" = wine ] || start_accessibility_bus
    if [ -n "$scale" ] && [ "$mode" != wine ]; then
        xrdb -nocpp -merge <<<"Xft.dpi: $scale" || fail "could not set Xft.dpi"
    fi
fi

if [ "$mode" = wm ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    # Openbox announces itself before it has settled; a window mapped in that moment loses the focus
    # to Openbox's own. A user's window manager has long settled when the program starts.
    sleep 1
fi

launch=()
if [ "$mode" = wayland ]; then
    launch=(env QT_QPA_PLATFORM=wayland)
elif [ "$mode" = wine ]; then
    export WINEPREFIX="$work/wine"
    launch=(env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$runner")
    "${launch[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 \
        || fail "could not set up Wine"
    if [ -n "$scale" ]; then
        "${launch[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$scale" /f >/dev/null 2>&1 \
            || fail "could not set Wine's resolution"
    fi
fi
# A drawer built for Windows runs through the same runner.
draw() {
    case "$draw_picture" in
    *.exe) "$runner" "$draw_picture" "$@" ;;
    *) "$draw_picture" "$@" ;;
    esac
}

# Arguments other than the toolkit's own are ignored.
"${launch[@]}" "$program" --depth 5 extra >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

# Waits until the picture in a screenshot taken by SHOOT is exactly the core's picture for this spin
# box text, at the picture's size.
expect_picture_in() {
    local shoot=$1 text=$2 differing=""
    draw "$text" "$work/expected.ppm" "${picture_width}x${picture_height}"
    for _ in $(seq 50); do
        "$shoot" "$work/shown.png" 2>/dev/null || true
        differing=$(compare -metric AE "$work/expected.ppm" "$work/shown.png" null: 2>&1 || true)
        [ "$differing" = 0 ] && { echo "ok ($mode): picture for '$text'"; return; }
        sleep 0.1
    done
    cp "$work/shown.png" "${TMPDIR:-/tmp}/sierpinski-e2e-$mode.png" 2>/dev/null || true
    fail "picture for '$text' differs in $differing pixels"
}

# The picture is the stored one where nothing is scaled, and larger in both directions where the
# layout is scaled.
check_picture_size() {
    if [ -z "$scaled" ]; then
        [ "${picture_width}x${picture_height}" = 653x555 ] || fail "the picture is ${picture_width}x${picture_height}"
    elif [ "$picture_width" -le 653 ] || [ "$picture_height" -le 555 ]; then
        fail "the scaled picture is ${picture_width}x${picture_height}"
    fi
}

# find_picture SHOOT [X Y]: waits until a screenshot that SHOOT writes as a PPM file shows the
# picture (at X, Y), and sets picture_x, picture_y, picture_width and picture_height.
find_picture() {
    local shoot=$1 frame=""
    shift
    for _ in $(seq 50); do
        "$shoot" "$work/whole.ppm" 2>/dev/null && frame=$(picture_frame "$work/whole.ppm" "$@" || true)
        [ -n "$frame" ] && break
        sleep 0.1
    done
    [ -n "$frame" ] || fail "no picture in the screenshot"
    read -r picture_x picture_y picture_width picture_height <<<"$frame"
    check_picture_size
}

# A headless Weston has no input seat: the program is driven the other way its users have, through
# its accessible objects, and seen in the compositor's screenshots. Qt draws the window's frame.
if [ "$mode" = wayland ]; then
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
    shoot() {
        screenshot && convert "$work"/wayland-screenshot-*.png \
            -crop "${picture_width}x${picture_height}+$picture_x+$picture_y" +repage "$1"
    }
    expect_picture_in shoot 1
    for text in 5 "" 2147483647 12; do
        accessible set-text "$text" || fail "could not set the text '$text'"
        expect_picture_in shoot "$text"
    done
    echo "passed ($mode)"
    exit 0
fi

find_window "$([ "$mode" = wine ] && echo 'sierpinski\.exe' || echo sierpinski)"
# Desktops group the window with its menu entry, sierpinski.desktop, by its class, and show its icon.
if [ "$mode" != wine ]; then
    xprop -id "$window" WM_CLASS | grep -q '"sierpinski", "sierpinski"' || fail "window class: $(xprop -id "$window" WM_CLASS)"
fi
check_icon "$window" "$(dirname "$0")/../data/icons"
echo "ok ($mode): title, class and icon ($icon_sizes pixels)"

# Placed at 299, 114 with an outer size of 662 x 618: the frame's where the window manager draws
# one, the client area's on a bare server, and the whole window's, frame included, on Windows.
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',') || true
left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
geometry=$(xwininfo -id "$window")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
outer="$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"
if [ -z "$scaled" ]; then
    [ "$outer" = "299,114 662x618" ] || fail "outer bounds are $outer"
elif [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] || [ $((x + width + right)) -gt "${screen%x*}" ] \
    || [ $((y + height + bottom)) -gt "${screen#*x}" ]; then
    fail "outer bounds $outer leave the $screen screen"
fi

# Where the client area starts in the X window: at its corner but on Windows, whose frame is inside
# it. The picture's top-left corner, its frame and the first triangle's tip, is looked for there.
client_x=0 client_y=0
if [ "$mode" = wine ]; then
    draw 1 "$work/first.ppm"
    convert "$work/first.ppm" -crop 24x24+0+0 +repage "$work/corner.png"
    found=""
    for _ in $(seq 50); do
        import -window "$window" -crop 64x64+0+0 +repage "$work/window-corner.png" 2>/dev/null || true
        found=$(compare -metric AE -subimage-search "$work/window-corner.png" "$work/corner.png" null: 2>&1 || true)
        [[ "$found" == "0 @ "* ]] && break
        sleep 0.1
    done
    [[ "$found" == "0 @ "* ]] || fail "no picture in the window's corner: $found"
    client_x=${found#0 @ }
    client_x=${client_x%%,*}
    client_y=${found##*,}
fi
shoot_whole_window() { import -window "$window" -depth 8 "$1"; }
find_picture shoot_whole_window "$client_x" "$client_y"
echo "ok ($mode): outer bounds $outer, client area from ${client_x},${client_y} of ${width}x${height}," \
    "picture ${picture_width}x${picture_height}"

# A place on the stored layout, at the window's scale.
at_x() { echo $((client_x + ($1 * picture_width + 326) / 653)); }
at_y() { echo $((client_y + ($1 * picture_height + 277) / 555)); }

# The window takes the keyboard by itself, though a window manager may hand it over a moment later.
# Wine with no window manager leaves the X server's keyboard to follow the pointer; that the keys
# typed below reach the spin box shows its focus there.
if [ "$mode" = wine ]; then
    xdotool mousemove --window "$window" "$(at_x 320)" "$(at_y 200)"
else
    for _ in $(seq 50); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break; sleep 0.1; done
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || fail "the window did not get the keyboard focus"
fi

# Waits until the window's picture is exactly the core's picture for this spin box text.
shoot_window() {
    import -window "$window" -crop "${picture_width}x${picture_height}+${client_x}+${client_y}" +repage "$1"
}
expect_picture() {
    expect_picture_in shoot_window "$1"
}

expect_picture 1
xdotool type --delay 50 2
expect_picture 12
xdotool key BackSpace BackSpace
expect_picture ""
xdotool type --delay 50 -
expect_picture -
xdotool key BackSpace
xdotool type --delay 50 5
expect_picture 5
xdotool key Up
expect_picture 6
# The spin box's up arrow is at its right end, in its upper half.
xdotool mousemove --window "$window" "$(at_x 436)" "$(at_y 560)" click 1
expect_picture 7
xdotool mousemove --window "$window" "$(at_x 515)" "$(at_y 569)" click 1
expect_picture 7
xdotool key ctrl+a
xdotool type --delay 20 2147483647
expect_picture 2147483647
xdotool key Up
expect_picture 2147483647

# What a screen reader hears, and a value set through it: it redraws as typing does.
xdotool key ctrl+a
xdotool type --delay 20 3
expect_picture 3
if [ "$mode" != wine ]; then
    [ "$(accessible spin)" = "spin button|Глубина|3|-2147483648|2147483647|3|Increase,Decrease" ] \
        || fail "the spin box is told as $(accessible spin)"
    [ "$(accessible picture)" = "image|Треугольник Серпинского|глубина 3" ] \
        || fail "the picture is told as $(accessible picture)"
    accessible set-value 6
    expect_picture 6
    accessible do decrease
    expect_picture 5
    accessible set-text 3
    expect_picture 3
    echo "ok ($mode): the spin button and the picture as a screen reader has them"
fi

# A line pasted from a terminal keeps its first line.
printf '4\n' | xclip -selection clipboard
xdotool key ctrl+a ctrl+v
expect_picture 4

# One notch of the wheel over the box steps once.
xdotool mousemove --window "$window" "$(at_x 380)" "$(at_y 566)"
xdotool click 4
expect_picture 5
xdotool click 5 click 5
expect_picture 3

# One quick press of the arrow, with the pointer leaving and coming back while it is held, steps once.
xdotool mousemove --window "$window" "$(at_x 436)" "$(at_y 560)" mousedown 1
for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$window" "$(at_x 380)" "$(at_y 520)" mousemove --window "$window" "$(at_x 436)" "$(at_y 560)"
done
xdotool mouseup 1
expect_picture 4
sleep 0.5
expect_picture 4

# The picture's context menu copies it, at its pixel size, to the clipboard.
xdotool mousemove --window "$window" "$(at_x 320)" "$(at_y 200)" click 3
sleep 0.5
import -window root "$work/menu.png" 2>/dev/null && cp "$work/menu.png" "${TMPDIR:-/tmp}/sierpinski-menu-$mode.png" 2>/dev/null || true
xdotool key Down Return
draw 4 "$work/expected.ppm" "${picture_width}x${picture_height}"
copied=""
for type in image/png image/bmp; do
    for _ in $(seq 30); do
        xclip -selection clipboard -t "$type" -o >"$work/copied.${type#image/}" 2>/dev/null && [ -s "$work/copied.${type#image/}" ] \
            && copied="$work/copied.${type#image/}" && break 2
        sleep 0.1
    done
done
[ -n "$copied" ] || fail "no picture on the clipboard: $(xclip -selection clipboard -t TARGETS -o 2>&1 | tr '\n' ' ')"
differing=$(compare -metric AE "$work/expected.ppm" "$copied" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the copied picture differs from the core's in $differing pixels"
echo "ok ($mode): pasted line, wheel, held arrow and copied picture"

if [ "$mode" != bare ]; then
    xdotool key alt+F4 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end when its window closed"
    status=0
    wait "$program_pid" || status=$?
    [ "$status" = 0 ] || fail "the program ended with code $status"
    echo "ok ($mode): closing the window ends the program with code 0"
fi
echo "passed ($mode)"

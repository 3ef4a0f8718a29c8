#!/usr/bin/env bash
# Runs the real program in its own X server, drives it with real key and mouse events, and checks the
# window's title and pixels against the picture the drawing core makes. With "wm" it runs under a
# window manager, with "bare" on an X server with none.
set -euo pipefail
program=$1
draw_picture=$2
mode=$3

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL ($mode): $*" >&2
    [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work"

if [ "$mode" = wm ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    # Openbox announces itself before it has settled; a window mapped in that moment loses the focus
    # to Openbox's own. A user's window manager has long settled when the program starts.
    sleep 1
fi

# Arguments other than the toolkit's own are ignored.
"$program" --depth 5 extra >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

title="Треугольник Серпинского"
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled $title"
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "title is $(xdotool getwindowname "$window")"
# Desktops group the window with its menu entry, sierpinski.desktop, by its class.
xprop -id "$window" WM_CLASS | grep -q '"sierpinski", "sierpinski"' || fail "window class: $(xprop -id "$window" WM_CLASS)"

# Placed at 299, 114 with an outer size of 662 x 618: the frame's where the window manager draws
# one, the client area's on a bare server.
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',') || true
left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
geometry=$(xwininfo -id "$window")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
outer="$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"
[ "$outer" = "299,114 662x618" ] || fail "outer bounds are $outer"
echo "ok ($mode): outer bounds $outer, client ${width}x${height}"

# The window takes the keyboard by itself, though a window manager may hand it over a moment later.
for _ in $(seq 50); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break; sleep 0.1; done
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || fail "the window did not get the keyboard focus"

# Waits until the window's picture is exactly the core's picture for this spin box text.
expect_picture() {
    local text=$1 differing=""
    "$draw_picture" "$text" "$work/expected.ppm"
    for _ in $(seq 50); do
        import -window "$window" -crop 653x555+0+0 +repage "$work/shown.png" 2>/dev/null || true
        differing=$(compare -metric AE "$work/expected.ppm" "$work/shown.png" null: 2>&1 || true)
        [ "$differing" = 0 ] && { echo "ok ($mode): picture for '$text'"; return; }
        sleep 0.1
    done
    cp "$work/shown.png" "${TMPDIR:-/tmp}/sierpinski-e2e-$mode.png" 2>/dev/null || true
    fail "picture for '$text' differs in $differing pixels"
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
xdotool mousemove --window "$window" 436 560 click 1
expect_picture 7
xdotool mousemove --window "$window" 515 569 click 1
expect_picture 7
xdotool key ctrl+a
xdotool type --delay 20 2147483647
expect_picture 2147483647
xdotool key Up
expect_picture 2147483647

if [ "$mode" = wm ]; then
    xdotool key alt+F4 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end when its window closed"
    status=0
    wait "$program_pid" || status=$?
    [ "$status" = 0 ] || fail "the program ended with code $status"
    echo "ok ($mode): closing the window ends the program with code 0"
fi
echo "passed ($mode)"

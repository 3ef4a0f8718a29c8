# SPDX-License-Identifier: MIT
# Shared by the shell tests that run the real program: a work folder cleaned up on exit, servers of
# their own, and the program's window found by its class. Everything here compares bytes, never
# text through the caller's locale, so the tests pass whatever locale the shell has.

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL${mode:+ ($mode)}: $*" >&2
    [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
    exit 1
}
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

title="Треугольник Серпинского"

# start_x_server SCREEN [XVFB OPTIONS...]: an X server of our own, as DISPLAY.
start_x_server() {
    local screen=$1
    shift
    # Without -noreset the server forgets its resources, Xft.dpi among them, whenever no client is left.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(cat "$work/display")"
}

# start_wayland_compositor SCALE SCREEN: a headless Weston of our own, as WAYLAND_DISPLAY, its output
# of SCREEN (1280x1024) logical pixels at that output scale.
start_wayland_compositor() {
    local scale=${1:-1} screen=${2:-1280x1024}
    weston --backend=headless-backend.so --use-pixman --debug --socket=wayland-test --idle-time=0 \
        --width="${screen%x*}" --height="${screen#*x}" --scale="$scale" >"$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/wayland-test" ] || fail "Weston did not start: $(cat "$work/weston.log")"
    export WAYLAND_DISPLAY=wayland-test
}

# start_accessibility_bus: a private D-Bus session with the accessibility bus, which Qt is told to
# serve from the start.
start_accessibility_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$work/dbus" 2>"$work/dbus.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/dbus" ] && break; sleep 0.1; done
    [ -s "$work/dbus" ] || fail "dbus-daemon did not start: $(cat "$work/dbus.log")"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/dbus")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
    pids+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# accessible COMMAND...: asks the running program's accessible objects (tests/Accessible.py).
accessible() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/Accessible.py" "$@"
}

# find_window CLASS: sets window to the visible X window of that class and checks its title.
find_window() {
    window=""
    # A loaded machine may take its time to start the program.
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --class "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window of class $1"
    for _ in $(seq 50); do
        [ "$(xdotool getwindowname "$window")" = "$title" ] && return
        sleep 0.1
    done
    fail "the window's title is $(xdotool getwindowname "$window")"
}

# check_icon WINDOW ICONS: every size in the window's _NET_WM_ICON of which ICONS has a PNG
# (sierpinski-SIZE.png) holds its pixels, and there is at least one.
check_icon() {
    xprop -len 16000000 -id "$1" -notype 32c _NET_WM_ICON >"$work/icon.txt" 2>/dev/null || true
    mkdir -p "$work/icon"
    /usr/bin/python3 - "$work/icon.txt" "$work/icon" <<'PYTHON'
import sys
text = open(sys.argv[1]).read().partition("=")[2]
values = [int(v) for v in text.replace(",", " ").split()]
while len(values) > 2:
    width, height, rest = values[0], values[1], values[2:]
    header = "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" % (width, height)
    pixels = bytearray()
    for argb in rest[: width * height]:
        pixels += bytes(((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, (argb >> 24) & 255))
    if width == height:
        open("%s/%d.pam" % (sys.argv[2], width), "wb").write(header.encode() + pixels)
    values = rest[width * height:]
PYTHON
    local shown size differing compared=""
    for shown in "$work"/icon/*.pam; do
        size=$(basename "$shown" .pam)
        [ -f "$2/sierpinski-$size.png" ] || continue
        # Half-transparent edge pixels pass through premultiplied alpha and may come back one level off.
        differing=$(compare -metric AE -fuzz 1% "$2/sierpinski-$size.png" "$shown" null: 2>&1 || true)
        [ "$differing" = 0 ] || fail "the window's icon of $size pixels differs from ours in $differing pixels"
        compared+=" $size"
    done
    [ -n "$compared" ] || fail "the window shows none of our icons: $(head -c 100 "$work/icon.txt")"
    icon_sizes=$compared
}

# picture_frame IMAGE.ppm [X Y]: "X Y WIDTH HEIGHT" of the picture whose top-left corner is at X, Y, or
# of the first one found: its frame runs black along its top row and left column, with no black just
# left of the top row and white just inside the corner.
picture_frame() {
    /usr/bin/python3 - "$@" <<'PYTHON'
import sys
fields = open(sys.argv[1], "rb").read().split(maxsplit=4)
width, height, pixels = int(fields[1]), int(fields[2]), fields[4]
black = b"\0\0\0"
def pixel(x, y):
    return pixels[(y * width + x) * 3:(y * width + x) * 3 + 3] if 0 <= x < width and 0 <= y < height else b""
def frame(x, y):
    if pixel(x + 1, y + 1) != b"\xff\xff\xff":
        return 0, 0
    right = x
    while pixel(right, y) == black:
        right += 1
    bottom = y
    while pixel(x, bottom) == black:
        bottom += 1
    return right - x, bottom - y
if len(sys.argv) == 4:
    x, y = int(sys.argv[2]), int(sys.argv[3])
    w, h = frame(x, y)
    if w < 653 or h < 555:
        sys.exit(1)
    print(x, y, w, h)
    sys.exit(0)
row_bytes, top = width * 3, black * 653
for y in range(height):
    row = pixels[y * row_bytes:(y + 1) * row_bytes]
    x = row.find(top)
    while x >= 0 and (x % 3 or (x and row[x - 3:x] == black)):
        x = row.find(top, x + 1)
    if x >= 0:
        w, h = frame(x // 3, y)
        if h >= 555:
            print(x // 3, y, w, h)
            sys.exit(0)
sys.exit(1)
PYTHON
}

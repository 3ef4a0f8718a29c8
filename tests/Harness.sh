# SPDX-License-Identifier: MIT
# Shared by the shell tests that run the real program: a work folder cleaned up on exit, servers of
# their own, and the program's window found by its class. Everything here compares bytes, never
# text through the caller's locale, so the tests pass whatever locale the shell has.

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    # A Wine server outlives the programs it ran and may still write into its prefix.
    if [ -n "${WINEPREFIX:-}" ] && [[ "$WINEPREFIX" == "$work"/* ]] && command -v wineserver >/dev/null; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work"; }
}
trap cleanup EXIT
fail() {
    echo "FAIL${mode:+ ($mode)}: $*" >&2
    [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
    exit 1
}
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# The program shows its window on the servers started here, whichever display or Qt platform the
# caller's shell names.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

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

# start_window_manager: Openbox on the X server, once it has announced itself and settled: a window
# mapped in the moment after its announcement loses the focus to Openbox's own. A user's window
# manager has long settled when the program starts.
start_window_manager() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
        sleep 0.1
    done
    sleep 1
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

# start_sway OUTPUTS CONFIG: a headless sway of our own with that many outputs, drawn without a GPU
# and reading no configuration but CONFIG's lines, as WAYLAND_DISPLAY and SWAYSOCK. Sway refuses to run
# as root: there it runs as nobody, in a folder of its own. Where sway cannot start on this machine, the
# test is skipped (77), saying why.
start_sway() {
    local home="$work/sway" as=()
    mkdir -m 700 "$home"
    printf '%s\n' "$2" >"$home/config"
    if [ "$(id -u)" = 0 ]; then
        chmod 711 "$work"
        chown -R nobody:nogroup "$home"
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    if ! command -v sway >/dev/null; then
        echo "SKIP: sway is not installed"
        exit 77
    fi
    env HOME="$home" XDG_RUNTIME_DIR="$home" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS="$1" \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as[@]}" sway --config "$home/config" >"$work/sway.log" 2>&1 &
    pids+=($!)
    # Its IPC socket is made once its outputs are.
    local socket="" ipc=""
    for _ in $(seq 300); do
        socket=$(find "$home" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
        ipc=$(find "$home" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
        [ -n "$socket" ] && [ -n "$ipc" ] && break
        if ! kill -0 "${pids[-1]}" 2>/dev/null; then
            echo "SKIP: sway could not start: $(grep -E 'ERROR|refusing' "$work/sway.log" | tail -n 3 | tr '\n' ' ')"
            exit 77
        fi
        sleep 0.1
    done
    [ -n "$socket" ] && [ -n "$ipc" ] || fail "sway made no sockets: $(tail -n 5 "$work/sway.log")"
    export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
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
    /usr/bin/python3 "$tests/Accessible.py" "$@"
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
# (sierpinski-SIZE.png) holds its pixels, and there is at least one. The program gives its icons once
# the window has first painted, which on a loaded machine may come a while after the window shows.
check_icon() {
    for _ in $(seq 100); do
        xprop -len 16000000 -id "$1" -notype 32c _NET_WM_ICON >"$work/icon.txt" 2>/dev/null || true
        grep -q '=' "$work/icon.txt" && break
        sleep 0.1
    done
    mkdir -p "$work/icon"
    /usr/bin/python3 "$tests/WindowIcons.py" "$work/icon.txt" "$work/icon"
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

# picture_frame IMAGE.ppm WIDTHxHEIGHT [X Y]: "X Y WIDTH HEIGHT" of the picture of at least that size
# whose top-left corner is at X, Y, or of the first one found (tests/PictureFrame.py).
picture_frame() {
    /usr/bin/python3 "$tests/PictureFrame.py" "$@"
}

# last_commit TREE WHAT: prints the commit TREE's checkout stands at, noting that its uncommitted
# changes are not WHAT here; where git reads no commit there, says the test is skipped and fails, so
# that the caller exits with success.
last_commit() {
    local commit
    commit=$(git -C "$1" rev-parse HEAD 2>/dev/null) || {
        echo "skipped: git reads no commit in $1 (not a checkout, or one another user owns)" >&2
        return 1
    }
    [ -z "$(git -C "$1" status --porcelain --untracked-files=no)" ] \
        || echo "note: the checkout has uncommitted changes, which are not $2 here" >&2
    echo "$commit"
}

# check_lintian DEB: lintian --pedantic -I -E on the package reports no error or warning, and every
# other tag it reports is in tests/LintianAllowed.txt, which says why it stays.
check_lintian() {
    local tag allow found allowed
    lintian --pedantic -I -E --tag-display-limit 0 "$1" >"$work/lintian.txt" 2>"$work/lintian.err" || true
    grep -v "running with root privileges" "$work/lintian.err" | grep . && fail "lintian did not run"
    grep -E "^[EW]: " "$work/lintian.txt" && fail "lintian reports errors or warnings: $(cat "$work/lintian.txt")"
    allowed=$(sed -n 's/^\([a-z0-9-][^:]*\):.*/\1/p' "$tests/LintianAllowed.txt")
    while read -r tag; do
        found=""
        while read -r allow; do
            [ -n "$allow" ] && [[ "$tag" == "$allow"* ]] && found=yes
        done <<<"$allowed"
        [ -n "$found" ] || fail "lintian reports a tag not in tests/LintianAllowed.txt: $tag"
    done < <(sed -n 's/^[A-Z]: sierpinski[^:]*: //p' "$work/lintian.txt")
    echo "ok: lintian reports $(wc -l <"$work/lintian.txt") tags of $(basename "$1"), all in the allow-list"
}

# A user of no privilege, for the builds that must not differ from root's: as root, builder is that
# user, made on first use, and as_builder COMMAND... runs COMMAND as that user, with a home of its own
# in the work folder; run by anyone else, as_builder runs COMMAND as the caller.
builder=sierpinski-builder
as_builder() {
    if [ "$(id -u)" != 0 ]; then
        "$@"
        return
    fi
    # Tests may make the user at once; the one that loses finds it made.
    id -u "$builder" >/dev/null 2>&1 || useradd --system --user-group --no-create-home --shell /usr/sbin/nologin \
        "$builder" 2>/dev/null || id -u "$builder" >/dev/null || fail "could not add the user $builder"
    chmod 711 "$work"
    mkdir -p "$work/builder-home"
    chown "$builder:" "$work/builder-home"
    env HOME="$work/builder-home" setpriv --reuid="$builder" --regid="$builder" --init-groups -- "$@"
}

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's start as a user meets it. Where the window system cannot be opened it exits with 1
# and says in one line what Qt tried and why it failed, whichever of the display it was given and the
# environment names the dead one; asked for Qt's diagnostics, it shows them too. Its window's X class
# and Wayland app id are "sierpinski" whatever name it was started as, with Qt's options too
# (tests/CommandLine.sh checks those that are not Qt's).
set -euo pipefail
program=$1

source "$(dirname "$0")/Harness.sh"

start_x_server 640x480x24
alive=$DISPLAY
number=$((RANDOM % 1000 + 5000))
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
dead=":$number"

# A copy of the program whose Qt finds no plugins at all, as where Qt's platform plugins are not
# installed.
mkdir "$work/bare"
cp "$program" "$work/bare/sierpinski"
printf '[Paths]\nPlugins = %s\n' "$work/bare/plugins" >"$work/bare/qt.conf"

# Nothing chosen for Qt but what each row sets.
clean=(env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u QT_DEBUG_PLUGINS -u QT_LOGGING_RULES
    -u QT_LOGGING_CONF -u XDG_SESSION_TYPE)

# fails ROW EXPECTED [VARIABLE=VALUE...] PROGRAM [ARGUMENTS...]: it ends with status 1, having said one
# line that holds EXPECTED.
fails() {
    local row=$1 expected=$2 status=0
    shift 2
    "${clean[@]}" "$@" >"$work/out.log" 2>"$work/err.log" || status=$?
    [ "$status" = 1 ] || fail "$row: the program ended with $status: $(cat "$work/err.log")"
    [ "$(wc -l <"$work/err.log")" = 1 ] || fail "$row: the program said more than one line: $(cat "$work/err.log")"
    grep -qF -- "$expected" "$work/err.log" || fail "$row: the program said $(cat "$work/err.log"), not: $expected"
    echo "ok: $row: $(cat "$work/err.log")"
}

x_failure='cannot connect to the X server at display'
fails "DISPLAY empty" "sierpinski: cannot open a window: platform \"xcb\" (Qt's choice): no X display named: DISPLAY is empty and no -display given" \
    DISPLAY= "$program"
fails "DISPLAY unset" "DISPLAY is not set and no -display given" -u DISPLAY "$program"
fails "DISPLAY dead" "$x_failure \"$dead\" (from DISPLAY)" DISPLAY="$dead" "$program"
fails "-display dead, DISPLAY alive" "$x_failure \"$dead\" (from -display)" DISPLAY="$alive" "$program" -display "$dead"
fails "--display dead, DISPLAY alive" "$x_failure \"$dead\" (from -display)" DISPLAY="$alive" "$program" --display "$dead"
fails "-platform wayland, no compositor" \
    "platform \"wayland\" (from -platform): cannot connect to a Wayland compositor at \"$XDG_RUNTIME_DIR/wayland-0\" (WAYLAND_DISPLAY is not set)" \
    DISPLAY="$alive" "$program" -platform wayland
fails "WAYLAND_DISPLAY dead, then DISPLAY dead" \
    "platform \"wayland\" (from QT_QPA_PLATFORM): cannot connect to a Wayland compositor at \"$XDG_RUNTIME_DIR/nowhere\" (from WAYLAND_DISPLAY); platform \"xcb\" (from QT_QPA_PLATFORM): $x_failure \"$dead\" (from DISPLAY)" \
    DISPLAY="$dead" WAYLAND_DISPLAY=nowhere "QT_QPA_PLATFORM=wayland;xcb" "$program"
fails "-platform mistyped" "platform \"xbc\" (from -platform): Qt has no such plugin in " \
    DISPLAY="$alive" "$program" -platform xbc
grep -qF ", xcb" "$work/err.log" || fail "the mistyped platform's line does not list Qt's plugins: $(cat "$work/err.log")"
fails "no platform plugin installed" \
    "platform \"xcb\" (Qt's choice): Qt has no such plugin in $work/bare/plugins/platforms (it has none)" \
    DISPLAY="$alive" "$work/bare/sierpinski"

# diagnoses ROW QT'S TEXT [VARIABLE=VALUE...]: with the dead display and Qt's diagnostics asked for,
# Qt's own messages show, and the program's line comes last.
diagnoses() {
    local row=$1 text=$2 status=0
    shift 2
    "${clean[@]}" DISPLAY="$dead" "$@" "$program" >"$work/out.log" 2>"$work/err.log" || status=$?
    [ "$status" = 1 ] || fail "$row: the program ended with $status: $(cat "$work/err.log")"
    grep -qF -- "$text" "$work/err.log" || fail "$row: Qt's message is hidden: $(cat "$work/err.log")"
    tail -n 1 "$work/err.log" | grep -qF "$x_failure \"$dead\" (from DISPLAY)" \
        || fail "$row: the program's line is not last: $(cat "$work/err.log")"
    echo "ok: $row: $(wc -l <"$work/err.log") lines, the last: $(tail -n 1 "$work/err.log")"
}
diagnoses "QT_DEBUG_PLUGINS" "could not connect to display $dead" QT_DEBUG_PLUGINS=1
grep -qF 'checking directory path' "$work/err.log" || fail "QT_DEBUG_PLUGINS: no plugin diagnostics: $(cat "$work/err.log")"
diagnoses "QT_LOGGING_RULES" "Attempting to load Qt platform plugin \"xcb\"" "QT_LOGGING_RULES=qt.qpa.*=true"

# opens ROW [VARIABLE=VALUE...] COMMAND...: the program's window opens on the live display, and its
# class is the program's.
opens() {
    local row=$1
    shift
    "${clean[@]}" "$@" >"$work/program.log" 2>&1 &
    pids+=($!)
    find_window sierpinski
    [ "$(xprop -id "$window" -notype WM_CLASS)" = 'WM_CLASS = "sierpinski", "sierpinski"' ] \
        || fail "$row: the window's class is $(xprop -id "$window" -notype WM_CLASS)"
    kill "${pids[-1]}"
    wait "${pids[-1]}" 2>/dev/null || true
    for _ in $(seq 50); do xdotool search --class '^sierpinski$' >/dev/null 2>&1 || break; sleep 0.1; done
    echo "ok: $row: the window opens, of class sierpinski"
}
opens "DISPLAY dead, -display alive" DISPLAY="$dead" "$program" -display "$alive"
opens "started as fancy, with Qt's options" DISPLAY="$alive" bash -c 'exec -a fancy "$0" -style Fusion --reverse' "$program"

# On Wayland the window's app id, which compositors match with the desktop entry, is the program's too.
start_wayland_compositor
"${clean[@]}" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    bash -c 'exec -a fancy "$0"' "$program" >"$work/wayland.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do grep -q 'set_app_id(' "$work/wayland.log" && break; sleep 0.1; done
app_id=$(grep -o 'set_app_id("[^"]*")' "$work/wayland.log" | tail -n 1 || true)
[ "$app_id" = 'set_app_id("sierpinski")' ] || fail "started as fancy on Wayland, the window's app id: ${app_id:-none}"
echo "ok: started as fancy on Wayland, the window's app id is sierpinski"

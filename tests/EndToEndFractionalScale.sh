#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program under a headless sway whose output is 1920 x 1080 at scale 1, 2 and 1.5. Qt 6.4 draws
# at the output's scale rounded up, so at 1.5 the compositor shrinks the window: the program says so
# once on its standard error, and once only while the output's scale changes to another fraction
# and back; at a whole scale it says nothing, also when the scale changes to the other whole one and
# back, and where Qt's own QT_SCALE_FACTOR scales the window on it. Takes PROGRAM; skipped where sway
# cannot start.
set -euo pipefail
program=$1
mode=fractional_scale
source "$(dirname "$0")/Harness.sh"

start_sway 1 "xwayland disable
for_window [app_id=sierpinski] floating enable
output HEADLESS-1 mode 1920x1080 position 0 0 scale 1"

scale() {
    swaymsg "output HEADLESS-1 scale $1" >/dev/null || fail "sway took no scale $1"
}

# shown: the window is mapped and has been laid out for its output.
shown() {
    for _ in $(seq 300); do
        swaymsg -t get_tree 2>/dev/null | grep -q '"app_id": "sierpinski"' && break
        sleep 0.1
    done
    swaymsg -t get_tree | grep -q '"app_id": "sierpinski"' || fail "the window did not map"
    # Laid out on the next turn of its event loop; given time to speak, on a loaded machine too.
    sleep 2
}

# run START THEN [VARIABLE=VALUE...]: the program started on the output at scale START, which is set
# to THEN and back while the window is shown; leaves its standard error in $work/err.
run() {
    scale "$1"
    env QT_QPA_PLATFORM=wayland "${@:3}" "$program" >"$work/program.log" 2>"$work/err" &
    pids+=($!)
    shown
    scale "$2"
    sleep 2
    scale "$1"
    sleep 2
    kill "${pids[-1]}"
    wait "${pids[-1]}" 2>/dev/null || true
}

said='sierpinski: у экрана HEADLESS-1 дробный масштаб'
for row in "1 2" "2 1" "1 2 QT_SCALE_FACTOR=1.5"; do
    read -r start then factor <<<"$row"
    run "$start" "$then" ${factor:+"$factor"}
    ! grep -qF "$said" "$work/err" || fail "at scale $start, then $then${factor:+, $factor}: $(cat "$work/err")"
    echo "ok: at scale $start, then $then and back${factor:+, $factor}: nothing said"
done

run 1.5 1.25
lines=$(grep -cF "$said" "$work/err" || true)
[ "$lines" = 1 ] || fail "at scale 1.5, then 1.25 and back, said $lines times: $(cat "$work/err")"
expected="$said 1,5: Qt рисует окно в масштабе 2, а композитор Wayland уменьшает его,"
grep -F "$said" "$work/err" | grep -qF "$expected" || fail "at scale 1.5 it said: $(cat "$work/err")"
grep -F "$said" "$work/err" | grep -qF 'Чёткий рисунок даёт целый масштаб экрана.' \
    || fail "at scale 1.5 it did not say how to get a sharp picture: $(cat "$work/err")"
echo "ok: at scale 1.5, then 1.25 and back: said once: $(grep -F "$said" "$work/err")"

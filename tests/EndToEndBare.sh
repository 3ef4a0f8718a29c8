#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on an X server with no window manager, driven by real keys and clicks, read by a
# screen reader; and without any display at all. Takes PROGRAM DRAW_PICTURE.
set -euo pipefail
mode=bare
source "$(dirname "$0")/EndToEndSteps.sh"

# Without a display the program says so in one line and exits with 1, with no abort and no core dump.
for display in "" ":$((RANDOM % 1000 + 5000))"; do
    status=0
    DISPLAY="$display" "$program" >"$work/out.log" 2>"$work/err.log" || status=$?
    [ "$status" = 1 ] || fail "without a display the program ended with $status: $(cat "$work/err.log")"
    [ "$(wc -l <"$work/err.log")" = 1 ] && grep -q "no display to show the window on" "$work/err.log" \
        && ! grep -qi "reinstall" "$work/err.log" || fail "without a display the program said: $(cat "$work/err.log")"
    echo "ok ($mode): with DISPLAY='$display' it says: $(cat "$work/err.log")"
done

start_x_screen
run_qt_program_on_x
echo "passed ($mode)"

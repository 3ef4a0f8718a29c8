#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a window manager, Openbox, driven by real keys and clicks, read by a screen
# reader, and closed as its users close it. Takes PROGRAM ORACLE_PICTURE.
set -euo pipefail
mode=wm
source "$(dirname "$0")/EndToEndSteps.sh"

start_x_screen
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
done
# Openbox announces itself before it has settled; a window mapped in that moment loses the focus to
# Openbox's own. A user's window manager has long settled when the program starts.
sleep 1

run_qt_program_on_x
close_with_alt_f4
echo "passed ($mode)"

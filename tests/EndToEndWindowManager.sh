#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a window manager, Openbox, driven by real keys and clicks, read by a screen
# reader, and closed as its users close it. Takes PROGRAM ORACLE_PICTURE.
set -euo pipefail
mode=wm
source "$(dirname "$0")/EndToEndSteps.sh"

start_x_screen
start_window_manager

run_qt_program_on_x
shrink_and_restore 2
close_with_alt_f4
echo "passed ($mode)"

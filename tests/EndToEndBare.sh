#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on an X server with no window manager, driven by real keys and clicks, read by a
# screen reader. Takes PROGRAM ORACLE_PICTURE. (StartUp.sh starts it where no window can be opened.)
set -euo pipefail
mode=bare
source "$(dirname "$0")/EndToEndSteps.sh"

start_x_screen
run_qt_program_on_x
echo "passed ($mode)"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The start benchmark: the program and a plain Qt form of its widgets, started in pairs on an Xvfb of
# their own without a window manager, each timed to its first correct picture; exits 1 where the
# median of the pairs' ratios is over 1.05.
# bench/start.sh BUILD_DIRECTORY [PAIRS]
set -euo pipefail
build=$1
pairs=${2:-41}
export XDG_RUNTIME_DIR=$(mktemp -d)
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$displayfile" "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.05
done
DISPLAY=:$(cat "$displayfile") QT_QPA_PLATFORM=xcb "$build/sierpinski_start_bench" "$pairs" "$build/sierpinski" \
    "$build/sierpinski_plain_form" 1.05

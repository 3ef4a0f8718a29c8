#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The key latency benchmark: the program and its two Qt peers (QPainter's lines, the yardstick's line
# walk) on an Xvfb of their own without a window manager, at the stored size and at twice it (Xft.dpi
# 192, as the scaled tests set it); exits 1 where a bound is missed at either.
# bench/latency.sh BUILD_DIRECTORY [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-6}
status=0
for scale in 1 2; do
    export XDG_RUNTIME_DIR=$(mktemp -d)
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 3000x2600x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
    server=$!
    trap 'kill $server 2>/dev/null; rm -rf "$displayfile" "$XDG_RUNTIME_DIR"' EXIT
    for _ in $(seq 100); do
        [ -s "$displayfile" ] && break
        sleep 0.05
    done
    export DISPLAY=:$(cat "$displayfile")
    [ "$scale" = 2 ] && xrdb -nocpp -merge <<<"Xft.dpi: 192"
    QT_QPA_PLATFORM=xcb "$build/sierpinski_key_latency" "$scale" "$rounds" "$build/sierpinski" \
        "$build/sierpinski_plain_form painter" "$build/sierpinski_plain_form walk" || status=1
    kill $server 2>/dev/null || true
    wait $server 2>/dev/null || true
    rm -rf "$displayfile" "$XDG_RUNTIME_DIR"
    trap - EXIT
done
exit $status

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build in Wine's own desktop of 1366 x 768 with its task bar, at 120 dpi, in a Wine prefix
# of its own, as `wine` makes it or with Wine's fonts (SIERPINSKI_WINE_FONTS plain or copied), in the
# caller's locale: the window, frame included, ends inside the work area, the picture is the core's,
# and the button shows its caption as a face with every glyph of it draws it in the visual style.
# Another program on the desktop, WINDOW_REPORT, reports what it sees.
# Takes PROGRAM ORACLE_PICTURE RUNNER WINDOW_REPORT.
set -euo pipefail
mode=wine-desktop
program=$1
oracle_picture=$2
runner=$3
report=$4
source "$(dirname "$0")/Harness.sh"

start_x_server 1366x768x24
export WINEPREFIX="$work/wine"
"$runner" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f >/dev/null 2>&1 \
    || fail "could not set Wine's resolution"
# Wine's desktop, named "shell" to have Wine's task bar, starts with the program; the report runs in it
# once it is there, as every program does that Wine starts without a desktop of its own.
"$runner" explorer /desktop=shell,1366x768 "$program" >"$work/program.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    xdotool search --name 'Wine desktop' >/dev/null 2>&1 && break
    sleep 0.1
done
"$runner" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f >/dev/null 2>&1 || fail "could not set up Wine"
timeout 120 "$runner" "$report" >"$work/report.txt" 2>"$work/report.log" || fail "no report: $(cat "$work/report.txt")"
report_line() {
    local line
    # Wine's console ends its lines with CR LF.
    line=$(tr -d '\r' <"$work/report.txt" | grep -m1 "^$1 ") || fail "the report has no $1: $(cat "$work/report.txt")"
    echo "${line#"$1 "}"
}

read -r left top right bottom < <(report_line window)
read -r _ task_bar_top _ _ < <(report_line taskbar)
work_left=0 work_top=0 work_right=1366 work_bottom=$task_bar_top
cp "$work/report.txt" "${TMPDIR:-/tmp}/sierpinski-wine-desktop.txt" 2>/dev/null || true
import -window root "${TMPDIR:-/tmp}/sierpinski-wine-desktop.png" 2>/dev/null || true
[ "$work_bottom" -gt 0 ] && [ "$work_bottom" -lt 768 ] || fail "no task bar: the work area ends at $work_bottom"
[ "$left" -ge "$work_left" ] && [ "$top" -ge "$work_top" ] && [ "$right" -le "$work_right" ] \
    && [ "$bottom" -le "$work_bottom" ] \
    || fail "the window $left,$top-$right,$bottom is not inside the work area $work_left,$work_top-$work_right,$work_bottom"

# The caption is drawn in a face of the system, at a height, which has every glyph of it.
read -r differing face < <(report_line caption)
[ "$differing" = 0 ] || fail "the button's caption is drawn in no face of the system as shown; $face differs in $differing pixels"
[ "$(report_line missing)" = 0 ] || fail "$face lacks $(report_line missing) glyphs of the caption"

# The picture, found through the accessible tree, is the core's at its size.
read -r x y picture_right picture_bottom < <(report_line picture)
size="$((picture_right - x))x$((picture_bottom - y))"
case "$oracle_picture" in
*.exe) "$runner" "$oracle_picture" 1 "$work/expected.ppm" "$size" ;;
*) "$oracle_picture" 1 "$work/expected.ppm" "$size" ;;
esac
import -window root -crop "$size+$x+$y" +repage "$work/shown.png" || fail "no screenshot"
differing=$(compare -metric AE "$work/expected.ppm" "$work/shown.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the picture differs from the core's in $differing pixels"
echo "passed ($mode, ${SIERPINSKI_WINE_FONTS:-copied} fonts, ${LANG:-no locale}): window $left,$top-$right,$bottom" \
    "in $work_left,$work_top-$work_right,$work_bottom, face $face, picture $size"

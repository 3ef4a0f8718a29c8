#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a headless sway with two outputs side by side, each of its own scale; sway
# floats the window and draws its frame. The window starts on the first output, whose scale is then
# changed while the window is shown, and changed back; then sway moves it to the other output and
# back. At the start its client area is the form's, and sized to 1 x 1 and back it keeps its picture
# and its controls. Each time it is laid out again for its output, its picture the oracle's at that size, its
# controls inside it, and a depth typed on a virtual keyboard draws again. Takes PROGRAM
# ORACLE_PICTURE; OUTPUTS is "NAME:WIDTHxHEIGHT+X+Y:SCALE ..." (sway names its outputs HEADLESS-1,
# HEADLESS-2), places in logical pixels, the window starting on the first one listed; the stored place
# lies on the one at 0,0.
set -euo pipefail
mode=sway
source "$(dirname "$0")/EndToEndSteps.sh"

read -r -a outputs <<<"${OUTPUTS:-HEADLESS-1:2560x1600+0+0:1 HEADLESS-2:2560x1600+2560+0:2}"
config="xwayland disable
for_window [app_id=sierpinski] floating enable"
for output in "${outputs[@]}"; do
    IFS=: read -r name box factor <<<"$output"
    place=${box#*+}
    config+="
output $name mode ${box%%+*} position ${place%+*} ${place#*+} scale $factor"
done
start_sway ${#outputs[@]} "$config"
first=${outputs[0]}
swaymsg "focus output ${first%%:*}" >/dev/null || fail "could not focus ${first%%:*}"
launch=(env QT_QPA_PLATFORM=wayland)
launch_program

# window_place: "OUTPUT SCALE LEFT,TOP WIDTHxHEIGHT": the output the window is on, that output's scale,
# and the window's client area in sway's logical pixels.
window_place() {
    swaymsg -t get_outputs >"$work/outputs.json" && swaymsg -t get_tree >"$work/tree.json" || return 1
    /usr/bin/python3 - "$work/outputs.json" "$work/tree.json" <<'EOF'
import json, sys
scales = {output["name"]: output["scale"] for output in json.load(open(sys.argv[1]))}
def find(node, output):
    if node["type"] == "output":
        output = node["name"]
    if node.get("app_id") == "sierpinski":
        box, inner = node["rect"], node["window_rect"]
        print(output, round(scales[output]), f'{box["x"] + inner["x"]},{box["y"] + inner["y"]}',
              f'{inner["width"]}x{inner["height"]}')
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        find(child, output)
find(json.load(open(sys.argv[2])), None)
sys.exit(1)
EOF
}

# shoot_window FILE: the window's client area as its output shows it, one screenshot pixel for each
# device pixel, as a PPM or a PNG file by its name.
shoot_window() {
    local output factor corner size
    read -r output factor corner size < <(window_place) || return 1
    [ "$output" = "$on" ] || return 1
    grim -g "$corner $size" -s "$factor" -t "${1##*.}" "$1"
}
shoot_picture() {
    shoot_window "$work/window.ppm" && convert "$work/window.ppm" -crop "${picture_width}x${picture_height}+0+0" +repage "$1"
}

# on_output NAME:BOX:SCALE: the window on that output, laid out for it.
on_output() {
    local factor
    IFS=: read -r on _ factor <<<"$1"
    on_screen shoot_window "$on" "$factor"
}

# type_depth TEXT: the box's text selected and replaced by TEXT on a keyboard that sway is given for
# the moment; the program binds the keyboard before the keys come.
type_depth() {
    wtype -s 500 -M ctrl a -m ctrl "$1" || fail "could not type '$1'"
    expect_picture_in shoot_picture "$1"
}

# settled NAME: the window shows the depth typed last; a screenshot is kept for those who look, and the
# next depth is typed.
shown=1 next=(4 6 3 7 5)
settled() {
    expect_picture_in shoot_picture "$shown"
    shoot_window "${TMPDIR:-/tmp}/sierpinski-sway-${ROW:-$mode}-$1.png" 2>/dev/null || true
    shown=${next[0]} next=("${next[@]:1}")
    type_depth "$shown"
}

# sway_size WIDTH HEIGHT: sway sizes the window, its frame included, in its logical pixels, and puts
# it back in the middle of its output, which sway's resizing around the window's centre may have left
# it partly off; sets size to the client area's once it has settled.
sway_size() {
    local previous=""
    swaymsg "[app_id=sierpinski] resize set $1 $2" >/dev/null || fail "could not size the window to $1 x $2"
    sleep 0.5
    swaymsg "[app_id=sierpinski] move position center" >/dev/null || fail "could not move the window"
    for _ in $(seq 50); do
        sleep 0.2
        read -r _ _ _ size < <(window_place) || continue
        [ "$size" = "$previous" ] && break
        previous=$size
    done
}

# The window sway draws the frame of has the form's client area, the picture and the controls with no
# band below them; sized to 1 x 1 it keeps them, and sized back it shows its picture as before. Sway
# keeps a client's least size as the client answers with it; a window already at its least size does
# not answer, so that the user first makes it larger here.
shrink_and_restore_on_sway() {
    local factor started least
    read -r _ factor _ started < <(window_place)
    read -r _ _ stored_width stored_height < <(stored_bounds Form1)
    least="$((stored_width - 8))x$((stored_height - 34))"
    if [ "$factor" = 1 ]; then
        [ "$started" = "$least" ] || fail "the client area is $started, not the form's $least"
    fi
    # Sway's size is of the window with its frame: the frame is what it leaves short of the client's.
    sway_size $((${started%x*} + 100)) $((${started#*x} + 100))
    local frame_width=$((${started%x*} + 100 - ${size%x*})) frame_height=$((${started#*x} + 100 - ${size#*x}))
    sway_size 1 1
    if [ "$factor" = 1 ]; then
        [ "$size" = "$least" ] || fail "sized to 1 x 1, the client area is $size, not $least"
    fi
    expect_controls_shown shoot_window "sized to 1 x 1, the client area is $size:"
    expect_picture_in shoot_picture "$shown"
    local shrunk=$size
    sway_size $((${started%x*} + frame_width)) $((${started#*x} + frame_height))
    [ "$size" = "$started" ] || fail "sized back, the client area is $size, not $started"
    expect_picture_in shoot_picture "$shown"
    echo "ok ($mode): a client area of $started; sized to 1 x 1, $shrunk with the picture and the controls; sized back, the picture"
}

on_output "$first"
shrink_and_restore_on_sway
settled start

# The scale of the output changed while the window is on it, before the window has been anywhere
# else: 1 becomes 2, and any other 1; then back.
IFS=: read -r name box factor <<<"$first"
changed=1
[ "$factor" = 1 ] && changed=2
for scale in "$changed" "$factor"; do
    swaymsg "output $name scale $scale" >/dev/null || fail "could not change the scale of $name"
    on_output "$name:$box:$scale"
    settled "$name-scale-$scale"
done

for output in "${outputs[@]:1}" "$first"; do
    # Sway leaves the keyboard on the output the window left, until the user comes to it.
    swaymsg "[app_id=sierpinski] move container to output ${output%%:*}; [app_id=sierpinski] focus" >/dev/null \
        || fail "could not move to $output"
    on_output "$output"
    settled "moved-to-${output%%:*}"
done
echo "passed ($mode)"

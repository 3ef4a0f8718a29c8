# SPDX-License-Identifier: MIT
# The steps of the end-to-end tests, which run the real program in a server of its own and check its
# window's title and pixels against the picture the oracle works out from the rules alone
# (oracle_picture), and the stored size's pictures against their golden sums (GoldenPictures.h). Each mode's script runs them
# in its order: EndToEndBare.sh (an X server with no window manager), EndToEndWindowManager.sh (under
# Openbox), EndToEndWine.sh (the Windows build under Wine), EndToEndWayland.sh (a headless Weston),
# EndToEndScreens.sh (two X monitors) and EndToEndSway.sh (two sway outputs). Each takes PROGRAM ORACLE_PICTURE and, for Wine, the runner; it sets mode before it sources this.
#
# SCREEN sets the screen's size (1280x1024), SCALE its resolution: Xft.dpi on X11, LogPixels under
# Wine, the output scale under Wayland. A scaled layout has a larger picture, found by its frame and
# held to the oracle's picture of that size; the window must then lie on the screen.
program=$1
oracle_picture=$2
runner=${3:-}

source "$(dirname "${BASH_SOURCE[0]}")/Harness.sh"

screen=${SCREEN:-1280x1024}
scale=${SCALE:-}
scaled=""
[ -n "$scale" ] && [ "$scale" != 96 ] && [ "$scale" != 1 ] && scaled=yes
[ -n "${QT_SCALE_FACTOR:-}" ] && [ "$QT_SCALE_FACTOR" != 1 ] && scaled=yes
launch=()

# stored_bounds OBJECT: "LEFT TOP WIDTH HEIGHT" of an object of the program's stored form.
stored_bounds() {
    awk -v name="$1:" '
        $1 == "object" { inside = $2 == name; next }
        $1 == "end" { inside = 0; next }
        inside && $2 == "=" && $1 ~ /^(Left|Top|Width|Height)$/ { bounds[$1] = $3 }
        END {
            if (!("Width" in bounds)) exit 1
            print bounds["Left"] + 0, bounds["Top"] + 0, bounds["Width"], bounds["Height"]
        }' "$tests/../src/Unit1.dfm" || fail "no $1 in the stored form"
}
read -r _ _ stored_picture_width stored_picture_height < <(stored_bounds Image1)

# A drawer built for Windows runs through the same runner.
draw() {
    case "$oracle_picture" in
    *.exe) "$runner" "$oracle_picture" "$@" ;;
    *) "$oracle_picture" "$@" ;;
    esac
}

# Started with an option of Qt's own, which Qt takes out of the command line; the Windows build takes
# none (tests/CommandLine.sh checks the arguments that are refused).
launch_program() {
    local options=(-session end-to-end)
    [[ "$program" != *.exe ]] || options=()
    "${launch[@]}" "$program" "${options[@]}" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=($program_pid)
}

# Waits until the picture in a screenshot taken by SHOOT is exactly the oracle's picture for this spin
# box text in the layout of the picture's size; at a size with golden sums it has that depth's too.
expect_picture_in() {
    local shoot=$1 text=$2 differing=""
    draw "$text" "$work/expected.ppm" "${picture_width}x${picture_height}" \
        || fail "no picture of the oracle's for '$text' at ${picture_width}x${picture_height}"
    for _ in $(seq 50); do
        "$shoot" "$work/shown.png" 2>/dev/null || true
        differing=$(compare -metric AE "$work/expected.ppm" "$work/shown.png" null: 2>&1 || true)
        [ "$differing" = 0 ] && {
            if python3 "$tests/GoldenSum.py" --sizes | grep -qx "${picture_width}x${picture_height}"; then
                convert "$work/shown.png" -depth 8 "$work/shown.ppm" && python3 "$tests/GoldenSum.py" "$text" "$work/shown.ppm" \
                    >"$work/golden.log" 2>&1 || fail "picture for '$text': $(cat "$work/golden.log")"
            fi
            echo "ok ($mode): picture for '$text'"
            return
        }
        sleep 0.1
    done
    cp "$work/shown.png" "${TMPDIR:-/tmp}/sierpinski-e2e-$mode.png" 2>/dev/null || true
    fail "picture for '$text' differs in $differing pixels"
}

# The picture is the stored one where nothing is scaled, and larger in both directions where the
# layout is scaled.
check_picture_size() {
    local stored="${stored_picture_width}x${stored_picture_height}"
    if [ -z "$scaled" ]; then
        [ "${picture_width}x${picture_height}" = "$stored" ] || fail "the picture is ${picture_width}x${picture_height}"
    elif [ "$picture_width" -le "$stored_picture_width" ] || [ "$picture_height" -le "$stored_picture_height" ]; then
        fail "the scaled picture is ${picture_width}x${picture_height}"
    fi
}

# find_picture SHOOT [X Y]: waits until a screenshot that SHOOT writes as a PPM file shows the
# picture (at X, Y), and sets picture_x, picture_y, picture_width and picture_height.
find_picture() {
    local shoot=$1 frame=""
    shift
    for _ in $(seq 50); do
        "$shoot" "$work/whole.ppm" 2>/dev/null \
            && frame=$(picture_frame "$work/whole.ppm" "${stored_picture_width}x${stored_picture_height}" "$@" || true)
        [ -n "$frame" ] && break
        sleep 0.1
    done
    [ -n "$frame" ] || fail "no picture in the screenshot"
    read -r picture_x picture_y picture_width picture_height <<<"$frame"
    check_picture_size
}

# at X Y: the window's point at X, Y of the stored layout, at the window's scale.
at() {
    echo "$((client_x + ($1 * picture_width + stored_picture_width / 2) / stored_picture_width))" \
        "$((client_y + ($2 * picture_height + stored_picture_height / 2) / stored_picture_height))"
}

# centre_of OBJECT: the window's point at the middle of an object of the stored form.
centre_of() {
    local left top width height
    read -r left top width height < <(stored_bounds "$1")
    at $((left + width / 2)) $((top + height / 2))
}

# up_arrow_of OBJECT, down_arrow_of OBJECT: a spin box's arrows, at its right end in its upper and
# its lower half.
up_arrow_of() {
    local left top width height
    read -r left top width height < <(stored_bounds "$1")
    at $((left + width - 7)) $((top + height / 4))
}
down_arrow_of() {
    local left top width height
    read -r left top width height < <(stored_bounds "$1")
    at $((left + width - 7)) $((top + height * 3 / 4))
}

# expect_controls_shown SHOOT WHERE: waits until a screenshot that SHOOT writes as a PNG file shows the
# spin box and the button, at the picture's scale from the client area's corner (client_x, client_y),
# wholly inside it and with more than the form's colour.
expect_controls_shown() {
    local problem=""
    for _ in $(seq 50); do
        "$1" "$work/controls.png" 2>/dev/null && problem=$(controls_problem "$work/controls.png") && return
        sleep 0.1
    done
    fail "$2 $problem"
}
controls_problem() {
    local width height object left top right bottom colours
    read -r width height < <(identify -format "%w %h\n" "$1")
    for object in SpinEdit1 SpeedButton1; do
        read -r left top right bottom < <(stored_bounds "$object" | awk '{print $1, $2, $1 + $3, $2 + $4}')
        read -r left top < <(at "$left" "$top")
        read -r right bottom < <(at "$right" "$bottom")
        if [ "$right" -gt "$width" ] || [ "$bottom" -gt "$height" ]; then
            echo "the $object reaches $right,$bottom of a ${width}x${height} screenshot"
            return 1
        fi
        colours=$(convert "$1" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -format "%k\n" info:)
        if [ "$colours" -le 2 ]; then
            echo "the $object at $left,$top shows $colours colours"
            return 1
        fi
    done
}

# on_screen SHOOT NAME FACTOR: waits until screenshots of the window's client area that SHOOT writes (a
# PPM or a PNG file, by its name) show the picture in its top-left corner at the scale FACTOR of the
# screen NAME, whole where it is 1 and within a tenth of it elsewhere (the text height is whole device
# pixels), and sets the picture's place and size; then checks the controls.
on_screen() {
    local shoot=$1 name=$2 factor=$3 frame="" previous=""
    client_x=0 client_y=0
    for _ in $(seq 100); do
        "$shoot" "$work/whole.ppm" 2>/dev/null \
            && frame=$(picture_frame "$work/whole.ppm" "${stored_picture_width}x${stored_picture_height}" 0 0 || true)
        if [ -n "$frame" ]; then
            read -r picture_x picture_y picture_width picture_height <<<"$frame"
            # A window laid out again shows its new width a moment before its new height: the picture
            # counts once its height follows its width and two screenshots agree.
            awk -v shown="$picture_width" -v stored="$stored_picture_width" -v factor="$factor" \
                -v high="$picture_height" -v storedHigh="$stored_picture_height" \
                'BEGIN { exit !((factor == 1 ? shown == stored : shown >= stored * factor * 0.9 && shown <= stored * factor * 1.1) \
                    && high * stored - shown * storedHigh <= 2 * stored && shown * storedHigh - high * stored <= 2 * stored) }' \
                && [ "$frame" = "$previous" ] && break
            previous=$frame
        fi
        frame=""
        sleep 0.1
    done
    [ -n "$frame" ] || fail "on $name at $factor the picture is ${picture_width:-none}x${picture_height:-none}"
    expect_controls_shown "$shoot" "on $name"
    echo "ok ($mode): on $name at $factor a picture of ${picture_width}x${picture_height}, the controls inside the window"
}

# An X server of the test's own, at the screen's resolution; a screen reader's view of the program is
# read through the accessibility bus.
start_x_screen() {
    start_x_server "${screen}x24"
    [ "$mode" = wine ] && return
    start_accessibility_bus
    if [ -n "$scale" ]; then
        xrdb -nocpp -merge <<<"Xft.dpi: $scale" || fail "could not set Xft.dpi"
    fi
}

# check_x_window CLASS: finds the program's window, and checks its title and its icon. Desktops group
# the window with its menu entry, sierpinski.desktop, by its class, and show its icon.
check_x_window() {
    find_window "$1"
    if [ "$mode" != wine ]; then
        xprop -id "$window" WM_CLASS | grep -q '"sierpinski", "sierpinski"' || fail "window class: $(xprop -id "$window" WM_CLASS)"
    fi
    check_icon "$window" "$tests/../data/icons"
    echo "ok ($mode): title, class and icon ($icon_sizes pixels)"
}

# The window is placed where the stored form says: the frame's where the window manager draws one,
# the client area's on a bare server, and the whole window's, frame included, on Windows. Scaled, it
# lies on the screen.
check_outer_bounds() {
    local left right top bottom geometry stored_left stored_top stored_width stored_height
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',') || true
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    geometry=$(xwininfo -id "$window")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
    width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
    height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
    outer="$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"
    read -r stored_left stored_top stored_width stored_height < <(stored_bounds Form1)
    if [ -z "$scaled" ]; then
        [ "$outer" = "$stored_left,$stored_top ${stored_width}x$stored_height" ] || fail "outer bounds are $outer"
    elif [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] || [ $((x + width + right)) -gt "${screen%x*}" ] \
        || [ $((y + height + bottom)) -gt "${screen#*x}" ]; then
        fail "outer bounds $outer leave the $screen screen"
    fi
}

# find_picture_in_corner: waits until the picture's top-left corner, its frame and the white inside
# it up to the first triangle's tip, 5 pixels in at every scale, shows in the window's top-left corner,
# and sets corner_x and corner_y to its place there.
find_picture_in_corner() {
    local found="" corner
    draw 1 "$work/first.ppm"
    convert "$work/first.ppm" -crop 5x5+0+0 +repage "$work/corner.png"
    for _ in $(seq 100); do
        import -window "$window" -crop 64x64+0+0 +repage "$work/window-corner.png" 2>/dev/null || true
        found=$(compare -metric AE -subimage-search "$work/window-corner.png" "$work/corner.png" null: 2>&1 || true)
        [[ "$found" == "0 @ "* ]] && break
        sleep 0.1
    done
    [[ "$found" == "0 @ "* ]] || fail "no picture in the window's corner: $found"
    corner=${found#0 @ }
    corner_x=${corner%%,*} corner_y=${corner##*,}
}

# find_window_picture [X Y]: finds the picture with its top-left corner at X, Y of the X window, where
# its client area starts (0, 0 unless given).
find_window_picture() {
    client_x=${1:-0} client_y=${2:-0}
    find_picture shoot_whole_window "$client_x" "$client_y"
    echo "ok ($mode): outer bounds $outer, client area from ${client_x},${client_y} of ${width}x${height}," \
        "picture ${picture_width}x${picture_height}"
}
shoot_whole_window() { import -window "$window" -depth 8 "$1"; }

# The window takes the keyboard by itself, though a window manager may hand it over a moment later.
wait_for_keyboard_focus() {
    for _ in $(seq 50); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
        sleep 0.1
    done
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || fail "the window did not get the keyboard focus"
}

# Waits until the window's picture is exactly the oracle's picture for this spin box text.
shoot_window() {
    import -window "$window" -crop "${picture_width}x${picture_height}+${client_x}+${client_y}" +repage "$1"
}
expect_picture() {
    expect_picture_in shoot_window "$1"
}

# Keys typed into the spin box and clicks on its arrow and on the button, each redrawing as the text
# says; the button draws the same depth again.
type_and_click() {
    expect_picture 1
    # The box starts with its text selected: a digit typed first replaces it.
    xdotool type --delay 50 6
    expect_picture 6
    xdotool type --delay 50 2
    expect_picture 62
    xdotool key BackSpace BackSpace
    expect_picture ""
    xdotool type --delay 50 -
    expect_picture -
    xdotool key BackSpace
    xdotool type --delay 50 5
    expect_picture 5
    xdotool key Up
    expect_picture 6
    xdotool mousemove --window "$window" $(up_arrow_of SpinEdit1) click 1
    expect_picture 7
    xdotool mousemove --window "$window" $(centre_of SpeedButton1) click 1
    expect_picture 7
    xdotool key ctrl+a
    xdotool type --delay 20 2147483647
    expect_picture 2147483647
    xdotool key Up
    expect_picture 2147483647
    # The levels where halfway points first round to even and where triangles start to coincide.
    for depth in 9 10 3; do
        xdotool key ctrl+a
        xdotool type --delay 20 $depth
        expect_picture $depth
    done
}

# What a screen reader hears, and a value set through it: it redraws as typing does.
check_screen_reader() {
    [ "$(accessible spin)" = "spin button|Глубина|3|-2147483648|2147483647|3|Increase,Decrease" ] \
        || fail "the spin box is told as $(accessible spin)"
    [ "$(accessible picture)" = "image|Треугольник Серпинского|глубина 3" ] \
        || fail "the picture is told as $(accessible picture)"
    accessible set-value 6
    expect_picture 6
    accessible do decrease
    expect_picture 5
    accessible set-text 3
    expect_picture 3
    echo "ok ($mode): the spin button and the picture as a screen reader has them"
}

# start_listening SECONDS [EVENT...]: listens to the program's accessible events for that long, into
# events.log (Accessible.py listen); heard waits for the listener to end.
start_listening() {
    accessible listen "$@" >"$work/events.log" 2>&1 &
    listener=$!
    for _ in $(seq 50); do
        grep -q listening "$work/events.log" && break
        sleep 0.1
    done
    # The program learns of a new listener through the accessibility bus, a moment later.
    sleep 1
}
heard() {
    local status=0
    wait "$listener" || status=$?
    cp "$work/events.log" "${TMPDIR:-/tmp}/sierpinski-events-$mode.log" 2>/dev/null || true
    return $status
}

# What a screen reader is told while the depth steps: the spin button's new value, and the picture's
# and the spin button's new descriptions, each as its own kind of event.
check_screen_reader_events() {
    start_listening 4
    xdotool key Up
    expect_picture 4
    xdotool mousemove --window "$window" $(up_arrow_of SpinEdit1) click 1
    expect_picture 5
    heard || fail "the listener failed: $(cat "$work/events.log")"
    local spin="spin button|Глубина" picture="image|Треугольник Серпинского" step
    for step in 4 5; do
        grep -q "^object:property-change:accessible-value|$spin|$step\$" "$work/events.log" \
            || fail "no value change to $step: $(tr '\n' ' ' <"$work/events.log")"
        grep -q "^object:property-change:accessible-description|$picture|глубина $step\$" "$work/events.log" \
            || fail "no description change to 'глубина $step': $(tr '\n' ' ' <"$work/events.log")"
        # The box that has the focus tells its own description's change, which is what a screen
        # reader following the focus speaks.
        grep -q "^object:property-change:accessible-description|$spin|глубина $step\$" "$work/events.log" \
            || fail "no change of the box's description to 'глубина $step': $(tr '\n' ' ' <"$work/events.log")"
    done
    ! grep -q "^object:property-change:accessible-name|$picture|" "$work/events.log" \
        || fail "the picture's name changed: $(tr '\n' ' ' <"$work/events.log")"
    echo "ok ($mode): a screen reader hears each step's value and each redraw's descriptions"
}

# offer_clipboard TEXT: puts TEXT on the clipboard and waits until the clipboard holds it: xclip
# serves it from a process of its own, which a busy machine may start after the keys that paste.
offer_clipboard() {
    local offered
    printf '%s' "$1" | xclip -selection clipboard
    offered=$(printf '%s' "$1")
    for _ in $(seq 100); do
        [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$offered" ] && return
        sleep 0.1
    done
    fail "the clipboard does not hold '$1'"
}

# A pasted line, the wheel, a held arrow and the picture's context menu, from a depth of 3.
paste_wheel_hold_and_copy() {
    # A line pasted from a terminal keeps its first line.
    offer_clipboard $'4\n'
    xdotool key ctrl+a ctrl+v
    expect_picture 4

    # One notch of the wheel over the box steps once, over its edit and over either arrow.
    xdotool mousemove --window "$window" $(centre_of SpinEdit1)
    xdotool click 4
    expect_picture 5
    xdotool click 5 click 5
    expect_picture 3
    xdotool mousemove --window "$window" $(up_arrow_of SpinEdit1) click 4
    expect_picture 4
    xdotool mousemove --window "$window" $(down_arrow_of SpinEdit1) click 4
    expect_picture 5
    xdotool click 5 click 5
    expect_picture 3

    # One quick press of the arrow, with the pointer leaving and coming back while it is held, steps once.
    xdotool mousemove --window "$window" $(up_arrow_of SpinEdit1) mousedown 1
    for _ in 1 2 3 4 5; do
        xdotool mousemove --window "$window" $(centre_of Image1) mousemove --window "$window" $(up_arrow_of SpinEdit1)
    done
    xdotool mouseup 1
    expect_picture 4
    sleep 0.5
    expect_picture 4
    # Held with the pointer on the other arrow, past the first repeat, neither arrow steps again.
    xdotool mousemove --window "$window" $(up_arrow_of SpinEdit1) mousedown 1
    xdotool mousemove --window "$window" $(down_arrow_of SpinEdit1)
    sleep 0.8
    xdotool mouseup 1
    expect_picture 5
    sleep 0.3
    expect_picture 5

    # The picture's context menu copies it, at its pixel size, to the clipboard; a later redraw
    # leaves the copy as it was.
    # A screen reader speaks the item that the Down key selects.
    [ "$mode" = wine ] || start_listening 3 object:state-changed:focused object:state-changed:selected
    xdotool mousemove --window "$window" $(centre_of Image1) click 3
    sleep 0.5
    import -window root "$work/menu.png" 2>/dev/null && cp "$work/menu.png" "${TMPDIR:-/tmp}/sierpinski-menu-$mode.png" 2>/dev/null || true
    xdotool key Down
    if [ "$mode" != wine ]; then
        heard || fail "the listener failed: $(cat "$work/events.log")"
        grep -q "^object:state-changed:[a-z]*|menu item|Копировать рисунок|1\$" "$work/events.log" \
            || fail "the menu's item is told as: $(tr '\n' ' ' <"$work/events.log")"
    fi
    xdotool key Return
    expect_copied 5
    xdotool key ctrl+a
    xdotool type --delay 20 2
    expect_picture 2
    expect_copied 5
    echo "ok ($mode): pasted line, wheel, held arrows and copied picture"
}

# expect_copied TEXT: the clipboard holds the oracle's picture for this spin box text, at the
# picture's size.
expect_copied() {
    draw "$1" "$work/expected.ppm" "${picture_width}x${picture_height}" \
        || fail "no picture of the oracle's for '$1' at ${picture_width}x${picture_height}"
    local copied="" type differing
    for type in image/png image/bmp; do
        for _ in $(seq 30); do
            xclip -selection clipboard -t "$type" -o >"$work/copied.${type#image/}" 2>/dev/null && [ -s "$work/copied.${type#image/}" ] \
                && copied="$work/copied.${type#image/}" && break 2
            sleep 0.1
        done
    done
    [ -n "$copied" ] || fail "no picture on the clipboard: $(xclip -selection clipboard -t TARGETS -o 2>&1 | tr '\n' ' ')"
    differing=$(compare -metric AE "$work/expected.ppm" "$copied" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "the copied picture differs from the oracle's for '$1' in $differing pixels"
}

# The Qt program on X: its window found, placed and drawn, then typed into, clicked, read by a screen
# reader, pasted into, wheeled, held and copied.
run_qt_program_on_x() {
    launch_program
    check_x_window sierpinski
    check_outer_bounds
    find_window_picture
    wait_for_keyboard_focus
    type_and_click
    check_screen_reader
    check_screen_reader_events
    paste_wheel_hold_and_copy
}

# x_window_size: "WIDTHxHEIGHT" of the program's X window.
x_window_size() {
    local geometry
    geometry=$(xwininfo -id "$window")
    echo "$(sed -n 's/^ *Width: *//p' <<<"$geometry")x$(sed -n 's/^ *Height: *//p' <<<"$geometry")"
}

# shrink_and_restore TEXT: the window, sized to 1 x 1 from outside, keeps its picture and its
# controls: at the stored layout, a client area of exactly the form's least, its outer size less the
# form's frame of 8 x 34 (inside the X window from client_x, client_y, in a frame as wide at its other
# sides where Windows draws one); sized back, it shows the picture for the spin box's TEXT as before.
shrink_and_restore() {
    local shrunk previous="" stored_width stored_height least
    read -r _ _ stored_width stored_height < <(stored_bounds Form1)
    xdotool windowsize "$window" 1 1
    for _ in $(seq 50); do
        sleep 0.2
        shrunk=$(x_window_size)
        [ "$shrunk" != "${width}x$height" ] && [ "$shrunk" = "$previous" ] && break
        previous=$shrunk
    done
    if [ -z "$scaled" ]; then
        least="$((stored_width - 8 + 2 * client_x))x$((stored_height - 34 + client_y + client_x))"
        [ "$shrunk" = "$least" ] || fail "sized to 1 x 1, the window is $shrunk, not $least"
    fi
    expect_controls_shown shoot_whole_window "sized to 1 x 1, the window is $shrunk:"
    expect_picture "$1"
    xdotool windowsize "$window" "$width" "$height"
    for _ in $(seq 50); do
        [ "$(x_window_size)" = "${width}x$height" ] && break
        sleep 0.1
    done
    [ "$(x_window_size)" = "${width}x$height" ] || fail "sized back, the window is $(x_window_size)"
    expect_picture "$1"
    echo "ok ($mode): sized to 1 x 1, the window keeps $shrunk with the picture and the controls; sized back, the picture"
}

# Alt+F4, which a window manager or Windows turns into closing the window, ends the program with 0.
close_with_alt_f4() {
    xdotool key alt+F4 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end when its window closed"
    local status=0
    wait "$program_pid" || status=$?
    [ "$status" = 0 ] || fail "the program ended with code $status"
    echo "ok ($mode): closing the window ends the program with code 0"
}

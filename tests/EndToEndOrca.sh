#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under Openbox with Orca, the screen reader of Debian's desktops, and a keyboard
# only: what Orca speaks at the start, after Up and Down, after a typed depth, on "where am I" and
# along the keys that open the depth box's menu and copy the picture; the copy is then on the
# clipboard. Speech-dispatcher's generic module writes each text Orca would speak to a file, a line
# each. Orca speaks in its locale's language: it runs in ru_RU.UTF-8, the program's own. Takes PROGRAM
# ORACLE_PICTURE; skipped (77) only where Orca or speech-dispatcher is not installed.
set -euo pipefail
mode=orca
source "$(dirname "$0")/EndToEndSteps.sh"
exec </dev/null

for command in orca speech-dispatcher openbox; do
    if ! command -v "$command" >/dev/null; then
        echo "SKIP: $command is not installed"
        exit 77
    fi
done
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || { echo "SKIP: speech-dispatcher has no generic module"; exit 77; }
locale -a | grep -qix 'ru_RU.utf8' || fail "the ru_RU.UTF-8 locale is missing (./dev.sh test makes it)"
unset LANGUAGE LC_MESSAGES LC_CTYPE LC_NUMERIC
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
export QT_ACCESSIBILITY=1 HOME="$work/home"
mkdir -p "$HOME"

start_x_screen
start_window_manager

# Speech-dispatcher of the test's own, through its own socket; the generic module runs a command for
# each text instead of a synthesizer. Its audio output is never opened, but the dummy one fails where
# there is no sound device.
spoken="$work/spoken.txt"
: >"$spoken"
mkdir -p "$work/speech/modules" "$work/speech-log" "$work/orca"
cat >"$work/speech/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/speech-log"
AudioOutputMethod "libao"
AddModule "generic" "sd_generic" "generic.conf"
DefaultModule generic
DefaultLanguage "ru"
EOF
cat >"$work/speech/modules/generic.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$spoken"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
DefaultVoice "ru"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speech" --communication-method unix_socket \
    --socket-path "$work/speechd.sock" >"$work/speechd.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/speechd.sock" ] && break; sleep 0.1; done
[ -S "$work/speechd.sock" ] || fail "speech-dispatcher did not start: $(tail -n 5 "$work/speechd.log")"
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"

keep_transcript() {
    cp "$spoken" "${TMPDIR:-/tmp}/sierpinski-orca-spoken.txt" 2>/dev/null || true
    cp "$work/orca-debug.log" "${TMPDIR:-/tmp}/sierpinski-orca-debug.log" 2>/dev/null || true
}
fail_speech() {
    keep_transcript
    fail "$@"
}

# Where the next step's speech starts in the file.
said_from=0
mark() { said_from=$(stat -c %s "$spoken"); }

# expect_spoken STEP LINE...: waits until what was spoken since the mark holds these lines, whole and
# in this order (others may come between: keys echoed, a selection), then marks the file's end.
expect_spoken() {
    local step=$1 heard=""
    shift
    for _ in $(seq 300); do
        heard=$(tail -c +$((said_from + 1)) "$spoken")
        if /usr/bin/python3 - "$heard" "$@" <<'EOF'; then
import sys
heard = sys.argv[1].splitlines()
at = 0
for line in sys.argv[2:]:
    while at < len(heard) and heard[at] != line:
        at += 1
    if at == len(heard):
        sys.exit(1)
    at += 1
EOF
            echo "ok ($mode): $step Orca speaks: $(tr '\n' '|' <<<"$heard")"
            mark
            return
        fi
        sleep 0.1
    done
    fail_speech "$step Orca speaks: $(tr '\n' '|' <<<"$heard") where these were due: $(printf '%s|' "$@")"
}

# A text field is what Orca called the box while its focus was on an edit inside a spin box.
expect_no_text_field() {
    ! grep -q 'текст\.$' "$spoken" || fail_speech "Orca speaks of a text field: $(tr '\n' '|' <"$spoken")"
}

# open_menu KEY: presses the key and waits until the program shows one window more, its menu.
shown_windows() { xdotool search --onlyvisible --class '^sierpinski$' 2>/dev/null | wc -l; }
open_menu() {
    local before
    before=$(shown_windows)
    xdotool key "$1"
    for _ in $(seq 300); do
        [ "$(shown_windows)" -gt "$before" ] && return
        sleep 0.1
    done
    fail_speech "$1 opened no menu"
}

# Orca will not start beside another Orca of the same user, in whatever session; it asks pgrep. This
# one lives in a session of its own, its own X server and bus, so its pgrep finds none.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/pgrep"
chmod +x "$work/bin/pgrep"
PATH="$work/bin:$PATH" orca --user-prefs="$work/orca" --debug-file="$work/orca-debug.log" >"$work/orca.log" 2>&1 &
pids+=($!)
expect_spoken "starting," "Чтение с экрана включено."

"$program" >"$work/program.log" 2>&1 &
pids+=($!)
find_window sierpinski
# The window's title, then the focused box: its name, value and role, then what the picture shows.
expect_spoken "at the start" "$title." "Глубина 1 кнопка вращения." "глубина 1."
xdotool key Up
expect_spoken "after Up" 2
xdotool key Down
expect_spoken "after Down" 1
xdotool key ctrl+a
xdotool type --delay 100 12
expect_spoken "after typing 12" 12
# Orca's "where am I" on the desktop layout.
xdotool key KP_Enter
expect_spoken "on where am I" "кнопка вращения Глубина 12." "глубина 12."
expect_no_text_field

# The box's menu from the keyboard is spoken as a menu, as Orca names a Qt one, then opens with its
# first item active, which Orca speaks at once: the edit's undo of the typing. Then the edit's items,
# a separator, the copy and the save, the last item, which Up from the first reaches, its shortcut
# told; a second Up reaches the copy, a third skips the separator to the edit's last item.
offer_clipboard 'nothing copied'
open_menu shift+F10
expect_spoken "Shift+F10:" "всплывающее меню." "Отменить действие	Ctrl+Z."
xdotool key Up
expect_spoken "Shift+F10 and Up:" "Сохранить рисунок...	Ctrl+S."
xdotool key Up
expect_spoken "Up again:" "Копировать рисунок."
xdotool key Up
expect_spoken "Up a third time:" "Выделить всё	Ctrl+A."
xdotool key Down
expect_spoken "Down:" "Копировать рисунок."
xdotool key Return
expect_spoken "the item chosen:" "Глубина 12 кнопка вращения."
picture_width=$stored_picture_width picture_height=$stored_picture_height
expect_copied 12
echo "ok ($mode): the picture for 12 is on the clipboard"

# The Menu key opens the same menu, spoken the same way.
open_menu Menu
expect_spoken "the Menu key:" "всплывающее меню." "Отменить действие	Ctrl+Z."
xdotool key Up
expect_spoken "Menu and Up:" "Сохранить рисунок...	Ctrl+S."
xdotool key Escape
expect_spoken "the menu closed:" "Глубина 12 кнопка вращения."
expect_no_text_field

# An empty box is spoken as empty, never as the number its value then reads as: Backspace to no text,
# then where am I.
emptied_from=$said_from
xdotool key End BackSpace
expect_spoken "after Backspace" "1"
xdotool key BackSpace
expect_spoken "after Backspace to an empty box" "пусто"
xdotool key KP_Enter
expect_spoken "on where am I in an empty box" "кнопка вращения Глубина пусто." "пусто."
! tail -c +$((emptied_from + 1)) "$spoken" | grep -q '0' || fail_speech "an empty box is spoken as a number"
expect_no_text_field

keep_transcript
echo "passed ($mode)"

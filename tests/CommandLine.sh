#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program asked what it is, with no display to open: --help and -h print the usage and --version
# the version on the standard output, with status 0; an argument that neither the program nor its
# window system knows is named on the standard error before the usage, with status 2; the window
# system's own options pass to it. Takes PROGRAM VERSION [EMULATOR MESSAGE_BOX_REPORT]: given an
# emulator, the Windows build under Wine, whose usage names no window system's options, and its
# answer is checked where its standard streams are redirected, through the console of the program
# that started it, and, with neither, in a message box (tests/MessageBoxReport.cpp reads it).
set -euo pipefail
program=$1 version=$2
emulator=("${@:3:1}")
report=${4:-}

source "$(dirname "$0")/Harness.sh"
# Under Wine in a prefix of its own, made by the first start, in a UTF-8 locale as a user's desktop
# has one: Wine reads the arguments' bytes in the locale's encoding, and the rows name a Cyrillic one.
[ ${#emulator[@]} = 0 ] || export WINEPREFIX="$work/wine" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

usage_first='Использование: sierpinski [ПАРАМЕТР]...'
window_system_line='Параметры оконной системы (-platform, -display, -style и другие) передаются ей.'

# answers ROW STATUS OUT ERR ARGUMENTS...: the program so started ends with STATUS, having written
# the bytes of the files OUT and ERR to its standard output and error.
answers() {
    local row=$1 expected=$2 out=$3 err=$4 status=0
    shift 4
    "${emulator[@]}" "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
    [ "$status" = "$expected" ] || fail "$row: the program ended with $status, not $expected: $(cat "$work/err")"
    cmp -s "$work/out" "$out" || fail "$row: its standard output differs: $(cat "$work/out")"
    cmp -s "$work/err" "$err" || fail "$row: its standard error differs: $(cat "$work/err")"
    echo "ok: $row: status $status, $(wc -l <"$out") lines out, $(wc -l <"$err") lines on the error"
}

: >"$work/none"
printf 'sierpinski %s\n' "$version" >"$work/version"
status=0
"${emulator[@]}" "$program" --help >"$work/usage" 2>"$work/err" </dev/null || status=$?
[ "$status" = 0 ] && [ ! -s "$work/err" ] || fail "--help: status $status, error: $(cat "$work/err")"
[ "$(head -n 1 "$work/usage")" = "$usage_first" ] || fail "--help: the usage begins: $(head -n 1 "$work/usage")"
grep -qF -- '-h, --help' "$work/usage" && grep -qF -- '--version' "$work/usage" \
    || fail "--help: the usage names not both options: $(cat "$work/usage")"
if [ ${#emulator[@]} = 0 ]; then
    [ "$(tail -n 1 "$work/usage")" = "$window_system_line" ] || fail "--help: no line of Qt's options: $(cat "$work/usage")"
    qt_options=(-platform offscreen -style Fusion --reverse -qwindowtitle something)
else
    ! grep -qF -- '-platform' "$work/usage" || fail "--help: Win32's usage names options it has not: $(cat "$work/usage")"
    qt_options=()
fi
echo "ok: --help: the usage, $(wc -l <"$work/usage") lines"

answers "-h" 0 "$work/usage" "$work/none" -h
answers "--version" 0 "$work/version" "$work/none" --version
answers "--help before an unknown option" 0 "$work/usage" "$work/none" --help --depth 5
# unknown ARGUMENT ARGUMENTS...: refused, named, the usage after it, as unknown_text writes it.
unknown_text() { { printf 'sierpinski: неизвестный параметр «%s»\n' "$1"; cat "$work/usage"; } >"$work/refusal"; }
unknown() {
    unknown_text "$1"
    answers "unknown $1" 2 "$work/none" "$work/refusal" "${@:2}"
}
unknown --depth --depth 5
unknown stray stray --version
unknown -version -version
# Named as typed, whatever the system's code page.
unknown глубина глубина
if [ ${#emulator[@]} = 0 ]; then
    answers "Qt's options before --version" 0 "$work/version" "$work/none" "${qt_options[@]}" --version
    unknown -style -reverse -style
    # Given Qt's options alone, the program runs: Qt opens its platform and the window waits.
    status=0
    timeout 5 "$program" "${qt_options[@]}" >"$work/program.log" 2>&1 </dev/null || status=$?
    [ "$status" = 124 ] || fail "with Qt's options the program ended with $status: $(cat "$work/program.log")"
    echo "ok: with ${qt_options[*]} the program runs until it is stopped"
    exit 0
fi
unknown -platform -platform xcb

# A program started from a console window: Win32 gives it no standard streams, and it writes to the
# console it attaches to. The console is a terminal's, as where cmd runs in one; it ends its lines with
# CR LF.
from_console() {
    local row=$1 expected=$2 text=$3 status=0 command
    shift 3
    printf -v command '%q ' "${emulator[@]}" cmd /c start /wait "$("${emulator[@]}" winepath -w "$program" | tr -d '\r')" "$@"
    script -qec "$command" /dev/null </dev/null >"$work/console" 2>&1 || status=$?
    [ "$status" = "$expected" ] || fail "$row: the program ended with $status, not $expected: $(cat "$work/console")"
    tr -d '\r' <"$work/console" | grep -qF -- "$text" || fail "$row: the console shows: $(cat -v "$work/console")"
    echo "ok: $row: status $status, the console shows: $text"
}
from_console "--version from a console" 0 "sierpinski $version" --version
from_console "unknown from a console" 2 "sierpinski: неизвестный параметр «--depth»" --depth

# A program started with neither, as from Explorer: a message box titled with the program's name
# holds the answer. Wine's desktop, made without a display for the rows above, goes first.
wineserver -w
start_x_server 1024x768x24
# in_box ROW STATUS TEXT ARGUMENTS...: the box holds the bytes of the file TEXT; its OK ends the program
# with STATUS.
in_box() {
    local row=$1 expected=$2 text=$3 status=0
    shift 3
    "${emulator[@]}" start /wait /unix "$program" "$@" </dev/null >"$work/program.log" 2>&1 &
    pids+=($!)
    "${emulator[@]}" "$report" sierpinski >"$work/box.txt" || fail "$row: no message box titled sierpinski"
    wait "${pids[-1]}" || status=$?
    [ "$status" = "$expected" ] || fail "$row: the program ended with $status, not $expected"
    tr -d '\r' <"$work/box.txt" >"$work/box"
    cmp -s "$work/box" "$text" || fail "$row: the box holds: $(cat "$work/box.txt")"
    echo "ok: $row: status $status, the box holds $(wc -l <"$work/box") lines"
}
in_box "--help in a message box" 0 "$work/usage" --help
unknown_text stray
in_box "unknown in a message box" 2 "$work/refusal" stray

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows files of a release (cmake/release.sh) as a Windows user gets them, under Wine in a fresh
# prefix on a Russian Windows, through the runner given as the third argument, those of ARCHITECTURE
# (x86 or x64). Takes DIST ORACLE_PICTURE RUNNER ARCHITECTURE MODE [SOURCE]:
# - install: the installer, run quietly, puts the program, its licence and the notices under the
#   Program Files of its architecture, a shortcut in the Start menu that points at the program and
#   starts it, and an entry in Programs and Features with the icon, name, version and publisher; the
#   uninstall removes every file, shortcut and registry value of it, leaving the prefix as it was.
# - upgrade: an installer of SOURCE's last commit built with a lower version, installed first, is
#   replaced by the release's: one entry, the new version, the new program; the older one then refuses
#   to install over it.
#   The older one's own wizard then says which version is installed, which it is, and what to do; so
#   does the other architecture's older one.
# - folder: the older version installed quietly into a folder of the user's choice; the release's
#   upgrade, given no folder, installs into that one, and Programs and Features names it; the uninstall
#   leaves nothing of either.
# - wizard: the installer as a user double-clicks it, driven by keys and read from the screen: on
#   Windows 7 its refusal, saying what it needs, and its fatal-error page; on Windows 10 the
#   welcome with the licence, "Далее" refused until the licence is accepted, the folder, typed in, the
#   progress and the end, whose "Готово" starts the program; run again, it offers the removal, shows
#   its progress and its end, and leaves nothing; run again, a cancel asked for, refused, and confirmed
#   ends on the user's exit page. SIERPINSKI_WIZARD_PAGES, if set, is a folder that keeps each page's
#   screenshot.
# - zip: the zip archive's program starts from a folder whose path has spaces and Cyrillic letters.
# - other: the other architecture's installer, installed first, is replaced by this one's, of the same
#   version: one program in one folder, one entry, one shortcut, which starts this one's program.
set -euo pipefail
dist=$(cd "$1" && pwd)
# The steps of the end-to-end tests run here as they run for the Windows build under Wine.
mode=wine
architecture=$4
part=$5
source_tree=${6:-}
source "$(dirname "$0")/EndToEndSteps.sh" "" "$2" "$3"
# The zip's program is started from its own folder.
[[ "$runner" == */* ]] && runner=$(readlink -f "$runner")

version=$(sed -n 's/^sierpinski-\([0-9.]*\)\.tar\.gz$/\1/p' < <(ls "$dist"))
[ -n "$version" ] || fail "no source archive in $dist"
windows=sierpinski-$version-windows-$architecture
msi="$dist/$windows.msi"
[ -f "$msi" ] && [ -f "$dist/$windows.zip" ] || fail "$dist lacks the Windows files of $version for $architecture"
name="Треугольник Серпинского"
publisher="The Sierpinski Triangle developers"

start_x_screen
export WINEPREFIX="$work/wine"
# Wine would copy the Start menu's shortcuts into this machine's own menus.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
wine=(env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$runner")
# windows_path PATH: PATH as the programs under Wine name it, read in the locale they run in, which
# the caller's may lack: without it a Cyrillic letter comes out as bytes of another code page.
windows_path() {
    env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 winepath -w "$1" 2>/dev/null
}
# windows_version VERSION: the Windows that Wine plays, win7 or win10.
windows_version() {
    "${wine[@]}" reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1 || fail "could not set Wine's version"
}
"${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 \
    || fail "could not set up Wine"
# A fresh prefix plays Windows 7, which the installer refuses.
windows_version win10
wineserver -w
drive_c="$WINEPREFIX/drive_c"
# program_files_of ARCHITECTURE: the program's folder as Windows Installer makes it for a package of
# that architecture. A 64-bit Windows keeps its 32-bit programs in Program Files (x86), a 32-bit one
# in its only Program Files.
program_files_of() {
    if [ "$1" = x86 ] && grep -q '^#arch=win64' "$WINEPREFIX/system.reg"; then
        echo "$drive_c/Program Files (x86)/Sierpinski Triangle"
    else
        echo "$drive_c/Program Files/Sierpinski Triangle"
    fi
}
program_files=$(program_files_of "$architecture")

# The prefix's files and folders but Windows Installer's own folder, which it keeps its packages in
# while they are installed.
prefix_files() {
    wineserver -w
    (cd "$drive_c" && find . ! -path ./windows/Installer | LC_ALL=C sort)
}
# The registry's keys and values that name the program: its name, its files, or its codes as Windows
# Installer writes them, plain or packed.
registry_of_program() {
    wineserver -w
    grep -i -F -e sierpinski -e "${product_code}" -e "$(packed "$product_code")" -e "$(packed "$upgrade_code")" \
        "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" || true
}
# packed CODE: a product's or upgrade code as Windows Installer keys its registry by it, each group's
# digits reversed and the last two groups' by pairs.
packed() {
    python3 -c 'import sys; d = sys.argv[1].strip("{}").replace("-", "")
print(d[7::-1] + d[11:7:-1] + d[15:11:-1] + "".join(d[i + 1] + d[i] for i in range(16, 32, 2)))' "$1"
}
product_code=$(msiinfo export "$msi" Property | sed -n 's/^ProductCode\t{\(.*\)}\r*$/\1/p')
upgrade_code=$(msiinfo export "$msi" Property | sed -n 's/^UpgradeCode\t{\(.*\)}\r*$/\1/p')
[ -n "$product_code" ] && [ -n "$upgrade_code" ] || fail "no product or upgrade code in $msi"

# msiexec ARGUMENTS...: Windows Installer, quietly, ending with its exit code.
msiexec() {
    "${wine[@]}" msiexec "$@" /qn >>"$work/msiexec.log" 2>&1
    local status=$?
    wineserver -w
    return $status
}

# uninstall_entries: "CODE|NAME|VERSION|PUBLISHER|ICON|FOLDER|COMMENTS" of each entry in Programs and
# Features of this program's publisher, ICON being the file that Windows Installer keeps its icon in.
# Programs and Features lists the entries of both views of the registry, which a 64-bit Windows keeps
# apart for its 64-bit and 32-bit programs.
uninstall_entries() {
    local key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' products='HKLM\Software\Classes\Installer\Products'
    rm -f "$work/entries.reg" "$work/entries32.reg" "$work/products.reg"
    "${wine[@]}" reg export "$key" "$work/entries.reg" /y /reg:64 >/dev/null 2>&1 || fail "reg export $key"
    "${wine[@]}" reg export "$key" "$work/entries32.reg" /y /reg:32 >/dev/null 2>&1 || fail "reg export $key"
    "${wine[@]}" reg export "$products" "$work/products.reg" /y /reg:64 >/dev/null 2>&1 || true
    python3 - "$work/entries.reg" "$work/products.reg" "$publisher" "$work/entries32.reg" <<'EOF'
import os, re, sys
def sections(path):
    if not os.path.exists(path):
        return {}
    text = open(path, 'rb').read().decode('utf-16')
    found, current = {}, None
    for line in text.splitlines():
        match = re.match(r'^\[(.*)\]$', line)
        if match:
            current = found.setdefault(match.group(1).rsplit('\\', 1)[-1], {})
        elif current is not None:
            value = re.match(r'^"([^"]*)"="(.*)"$', line)
            if value:
                current[value.group(1)] = value.group(2).replace('\\\\', '\\')
    return found
products = sections(sys.argv[2])
entries = sections(sys.argv[4])
entries.update(sections(sys.argv[1]))
for code, values in sorted(entries.items()):
    if values.get('Publisher') != sys.argv[3]:
        continue
    # Windows Installer keys its products by the code's digits, each group reversed in its own way.
    digits = code.strip('{}').replace('-', '')
    packed = digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + ''.join(
        digits[i + 1] + digits[i] for i in range(16, 32, 2))
    icon = products.get(packed, {}).get('ProductIcon', '')
    print('|'.join([code, values.get('DisplayName', ''), values.get('DisplayVersion', ''), values['Publisher'], icon,
                    values.get('InstallLocation', ''), values.get('Comments', '')]))
EOF
}

# unix_path WINDOWS_PATH: the file in the prefix.
unix_path() {
    local path=${1//\\//}
    case "$path" in
    [Cc]:/*) echo "$drive_c/${path#?:/}" ;;
    *) fail "not a path on C: $1" ;;
    esac
}

# check_installed VERSION [FOLDER]: the program's files are in its folder (Program Files' unless given),
# the release's own, and it has one entry in Programs and Features, of that version, whose icon is the
# program's, that names the folder and says what the program does.
check_installed() {
    local file entries code entry_name entry_version entry_publisher icon location comments
    local program_files=${2:-$program_files}
    for file in sierpinski.exe LICENSE.txt THIRD-PARTY-NOTICES.txt README.txt; do
        [ -f "$program_files/$file" ] || fail "no $file in Program Files: $(ls "$program_files" 2>&1)"
        unzip -p "$dist/$windows.zip" "$windows/$file" | cmp -s - "$program_files/$file" \
            || fail "the installed $file is not the release's"
    done
    entries=$(uninstall_entries)
    [ "$(wc -l <<<"$entries")" = 1 ] && [ -n "$entries" ] || fail "the entries in Programs and Features: $entries"
    IFS='|' read -r code entry_name entry_version entry_publisher icon location comments <<<"$entries"
    [ "$code" = "{$product_code}" ] || fail "the entry is $code's, not the $architecture installer's {$product_code}"
    [ "$entry_name" = "$name" ] || fail "the entry's name is $entry_name"
    [ "$entry_version" = "$1" ] || fail "the entry's version is $entry_version, not $1"
    [ "$entry_publisher" = "$publisher" ] || fail "the entry's publisher is $entry_publisher"
    [ -n "$icon" ] && cmp -s "$(unix_path "$icon")" "$tests/../data/icons/sierpinski.ico" \
        || fail "the entry's icon is not the program's: '$icon'"
    [ "$(unix_path "${location%\\}")" = "$program_files" ] || fail "the entry's folder is '$location', not $program_files"
    [ "$comments" = "Рисует треугольник Серпинского любой глубины" ] || fail "the entry's comment is '$comments'"
    echo "ok (release $part): installed $1, one entry: $code, $entry_name, $entry_version, $entry_publisher"
}

# check_shortcut: the Start menu has one shortcut, the program's, which points at the installed
# program; sets shortcut to it.
check_shortcut() {
    local shortcuts targets target directory icon
    # The shortcut is in the Start menu that Windows Installer's ProgramMenuFolder names: on Windows the
    # one of all users, under Wine the user's.
    mapfile -t shortcuts < <(find "$drive_c/ProgramData/Microsoft/Windows/Start Menu" \
        "$drive_c/users"/*/AppData/Roaming/Microsoft/Windows/"Start Menu" -name '*.lnk' 2>/dev/null)
    [ ${#shortcuts[@]} = 1 ] || fail "the Start menu has ${#shortcuts[@]} shortcuts: ${shortcuts[*]}"
    shortcut=${shortcuts[0]}
    [ "$(basename "$shortcut")" = "$name.lnk" ] && [ "$(basename "$(dirname "$shortcut")")" = Programs ] \
        || fail "the shortcut is $shortcut"
    targets=$(python3 "$tests/ShortcutTarget.py" "$shortcut") || fail "the shortcut cannot be read"
    IFS=$'\t' read -r target directory icon <<<"$targets"
    [ "$(unix_path "$target")" = "$program_files/sierpinski.exe" ] || fail "the shortcut points at $target"
    [ "$(unix_path "${directory%\\}")" = "$program_files" ] || fail "the shortcut starts in $directory"
    cmp -s "$(unix_path "$icon")" "$tests/../data/icons/sierpinski.ico" || fail "the shortcut's icon is $icon"
    echo "ok (release $part): the shortcut $name in the Start menu points at $target, its icon the program's"
}

# expect_program_window: the program's window, with its title and icon, shows the oracle's picture.
expect_program_window() {
    check_x_window 'sierpinski\.exe'
    check_outer_bounds
    find_picture_in_corner
    find_window_picture "$corner_x" "$corner_y"
    expect_picture 1
    xdotool key --window "$window" alt+F4 2>/dev/null || true
    wineserver -w
}

# build_older: an installer of SOURCE's last commit with a lower version, as $older of $older_version.
build_older() {
    [ -n "$source_tree" ] || fail "no source tree to build the older version from"
    older_version=0.9.0
    git clone -q --no-hardlinks "$source_tree" "$work/older"
    git -C "$work/older" checkout -q "$(git -C "$source_tree" rev-parse HEAD)"
    sed -i "s/^project(sierpinski VERSION [0-9.]* /project(sierpinski VERSION $older_version /" "$work/older/CMakeLists.txt"
    git -C "$work/older" -c user.name=test -c user.email=test@invalid commit -q -am "Version $older_version"
    "$work/older/cmake/release.sh" "$work/older-dist" >"$work/older.log" 2>&1 \
        || fail "the older release failed: $(tail -n 20 "$work/older.log")"
    older="$work/older-dist/sierpinski-$older_version-windows-$architecture.msi"
}

# The installer's pages are read from the screen: its window, shot, enlarged for the small type and
# read by Tesseract in Russian and English, its lines joined by spaces; read twice, as lines of a page
# and as one block, each reading catching lines the other misses.
# installer_window: the installer's visible window with a title, as $dialog and its box as $dialog_box;
# Wine's windows for the input method and the basic progress have none of their own.
installer_window() {
    local id name
    dialog=""
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --class '^msiexec\.exe$' 2>/dev/null); do
            name=$(xdotool getwindowname "$id" 2>/dev/null || true)
            [ -z "$name" ] || [ "$name" = "Default IME" ] || dialog=$id
        done
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "no window of the installer"
    dialog_box=$(xwininfo -id "$dialog" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print w "x" h "+" x "+" y }')
}
# read_picture PNG BOX: the words in BOX of the screenshot PNG.
read_picture() {
    local layout
    convert "$1" -crop "$2" +repage -resize 300% -colorspace Gray "$work/read.png" || return 1
    for layout in 4 6; do
        tesseract "$work/read.png" - -l rus+eng --psm "$layout" 2>/dev/null | tr -s ' \n' '  ' || return 1
        echo " |"
    done | tr -d '\n'
}
# expect_page NAME WORD...: the installer shows a page with every WORD, as $page_text; waits for it,
# pages taking their time to replace each other.
expect_page() {
    local name=$1 missing
    shift
    for _ in $(seq 40); do
        installer_window
        import -window root "$work/page.png" 2>/dev/null || true
        page_text=$(read_picture "$work/page.png" "$dialog_box") || fail "Tesseract cannot read the screen"
        missing=()
        for word in "$@"; do
            [[ "$page_text" == *"$word"* ]] || missing+=("«$word»")
        done
        if [ ${#missing[@]} = 0 ]; then
            [ -n "${SIERPINSKI_WIZARD_PAGES:-}" ] && cp "$work/page.png" "$SIERPINSKI_WIZARD_PAGES/$name.png"
            echo "ok (release $part): the page $name says $(printf '«%s» ' "$@")"
            return
        fi
        sleep 0.5
    done
    [ -n "${SIERPINSKI_WIZARD_PAGES:-}" ] && cp "$work/page.png" "$SIERPINSKI_WIZARD_PAGES/$name.failed.png"
    fail "the page $name lacks ${missing[*]}; it reads: $page_text"
}
# press KEY...: keys typed into the installer's window, as a user's keyboard types them.
press() {
    xdotool windowfocus "$dialog" 2>/dev/null || true
    sleep 0.3
    xdotool key --delay 50 "$@"
}
# start_installer ARGUMENTS...: Windows Installer with its full user interface, in the background; its
# exit code is then in $work/installer.status.
start_installer() {
    rm -f "$work/installer.status"
    (
        code=0
        "${wine[@]}" msiexec "$@" >>"$work/msiexec.log" 2>&1 || code=$?
        echo "$code" >"$work/installer.status"
    ) &
    pids+=($!)
}
# wait_installer: the installer started last has ended, with $status its exit code.
wait_installer() {
    for _ in $(seq 300); do
        [ -s "$work/installer.status" ] && break
        sleep 0.1
    done
    [ -s "$work/installer.status" ] || fail "the installer has not ended"
    wineserver -w
    status=$(cat "$work/installer.status")
}
# check_removed: no file, shortcut or registry value of the program left, the prefix as $before.
check_removed() {
    [ -z "$(uninstall_entries)" ] || fail "an entry is left in Programs and Features: $(uninstall_entries)"
    left=$(diff <(echo "$before") <(prefix_files) | grep '^[<>]' || true)
    [ -z "$left" ] || fail "the uninstall left the prefix changed: $(head -n 20 <<<"$left")"
    [ -z "$(registry_of_program)" ] || fail "the uninstall left in the registry: $(registry_of_program | head -n 20)"
    echo "ok (release $part): removed: no file of it left, no registry value naming it"
}

case "$part" in
install)
    before=$(prefix_files)
    [ -z "$(registry_of_program)" ] || fail "the fresh prefix names the program: $(registry_of_program | head -n 3)"
    msiexec /i "$(windows_path "$msi")" || fail "msiexec /i failed: $(tail -n 5 "$work/msiexec.log")"
    check_installed "$version"
    [ -n "$(registry_of_program)" ] || fail "the registry does not name the installed program"
    check_shortcut
    "${wine[@]}" start /unix "$shortcut" >"$work/program.log" 2>&1 || fail "the shortcut does not start"
    expect_program_window
    echo "ok (release $part): started from the shortcut"

    msiexec /x "$(windows_path "$msi")" || fail "msiexec /x failed: $(tail -n 5 "$work/msiexec.log")"
    [ -z "$(uninstall_entries)" ] || fail "an entry is left in Programs and Features: $(uninstall_entries)"
    left=$(diff <(echo "$before") <(prefix_files) | grep '^>' || true)
    [ -z "$left" ] || fail "the uninstall left files in the prefix: $(head -n 20 <<<"$left")"
    [ -z "$(registry_of_program)" ] || fail "the uninstall left in the registry: $(registry_of_program | head -n 20)"
    echo "ok (release $part): removed: no file of it left, no registry value naming it"
    ;;
upgrade)
    build_older
    msiexec /i "$(windows_path "$older")" || fail "msiexec /i of $older_version failed"
    check_installed_older() {
        local entries
        entries=$(uninstall_entries)
        [ "$(wc -l <<<"$entries")" = 1 ] && [[ "$entries" == *"|$older_version|"* ]] || fail "after $older_version: $entries"
        unzip -p "$work/older-dist/sierpinski-$older_version-windows-$architecture.zip" \
            "sierpinski-$older_version-windows-$architecture/sierpinski.exe" | cmp -s - "$program_files/sierpinski.exe" \
            || fail "the installed program is not $older_version's"
        echo "ok (release $part): $older_version installed"
    }
    check_installed_older
    msiexec /i "$(windows_path "$msi")" || fail "msiexec /i of $version over $older_version failed"
    check_installed "$version"
    # A downgrade is refused and leaves the newer version as it was.
    if msiexec /i "$(windows_path "$older")"; then fail "$older_version installed over $version"; fi
    check_installed "$version"
    echo "ok (release $part): $older_version refused over $version"
    # Double-clicked, the older one says so, naming both versions, and tells to remove the newer first.
    start_installer /i "$(windows_path "$older")"
    expect_page downgrade "более новая версия" "$version" "$older_version" "сначала" "удалите версию $version"
    press Return
    expect_page fatal_error "Установка не завершена" "Система не изменена"
    press Return
    wait_installer
    [ "$status" != 0 ] || fail "the older one's wizard installed it"
    check_installed "$version"
    # The other architecture's older one reads the newer version from the other view of the registry.
    other=x64
    [ "$architecture" = x64 ] && other=x86
    start_installer /i "$(windows_path "$work/older-dist/sierpinski-$older_version-windows-$other.msi")"
    expect_page "downgrade_$other" "более новая версия" "$version" "$older_version" "сначала" "удалите версию $version"
    press Return
    expect_page fatal_error "Установка не завершена" "Система не изменена"
    press Return
    wait_installer
    [ "$status" != 0 ] || fail "the older $other one's wizard installed it"
    check_installed "$version"
    ;;
folder)
    build_older
    # The user's folder of games is there before; the program's own folder in it is the installer's.
    # (Wine leaves a parent folder that the installer made, empty, behind.)
    mkdir -p "$drive_c/Games"
    before=$(prefix_files)
    chosen='C:\Games\Треугольник'
    chosen_folder="$drive_c/Games/Треугольник"
    msiexec /i "$(windows_path "$older")" "INSTALLDIR=$chosen" || fail "msiexec /i of $older_version into $chosen failed"
    [ -f "$chosen_folder/sierpinski.exe" ] || fail "$older_version is not in $chosen: $(ls "$drive_c/Games" 2>&1)"
    [ ! -e "$program_files" ] || fail "$older_version is in Program Files too"
    msiexec /i "$(windows_path "$msi")" || fail "msiexec /i of $version over $older_version failed"
    check_installed "$version" "$chosen_folder"
    [ ! -e "$program_files" ] || fail "the upgrade installed into Program Files, not into $chosen"
    echo "ok (release $part): $version upgraded $older_version in $chosen"
    msiexec /x "$(windows_path "$msi")" || fail "msiexec /x failed: $(tail -n 5 "$work/msiexec.log")"
    [ ! -e "$chosen_folder" ] || fail "the uninstall left $chosen: $(ls "$chosen_folder")"
    check_removed
    ;;
wizard)
    # The user's folder of games is there before; the program's own folder in it is the installer's.
    mkdir -p "$drive_c/Games"
    before=$(prefix_files)
    # Windows 7 is refused, saying what is needed.
    windows_version win7
    start_installer /i "$(windows_path "$msi")"
    expect_page windows_7 "нужна Windows 8 или новее"
    press Return
    expect_page fatal_error "Установка не завершена" "не установлена из-за ошибки" "Система не изменена" "Готово"
    press Return
    wait_installer
    [ "$status" != 0 ] || fail "the installer ran on Windows 7"
    windows_version win10
    start_installer /i "$(windows_path "$msi")"
    expect_page welcome "Вас приветствует мастер установки" "$version" "лицензионное соглашение" "MIT License" \
        "Permission is hereby granted" "Я принимаю условия" "Далее" "Отмена"
    # "Далее" is disabled until the licence is accepted: Enter leaves the page as it is.
    press Return
    sleep 5
    expect_page welcome "Вас приветствует мастер установки"
    press space Return
    expect_page folder "Папка установки" "введите путь" "Program Files" "Sierpinski Triangle" "Установить" "Назад"
    press End shift+Home BackSpace C colon backslash G a m e s backslash T r i
    # The progress page shows only while the files are copied: the screen is shot until the end page
    # is there, and the shots are read afterwards.
    mkdir "$work/shots"
    (for shot in $(seq 1000 1400); do
        [ -e "$work/shots/stop" ] && break
        import -window root "$work/shots/$shot.png" 2>/dev/null || true
    done) &
    pids+=($!)
    press Return
    expect_page end "Установка завершена" "$version установлена в папку" "Запустить программу"
    touch "$work/shots/stop"
    wait "${pids[-1]}" || true
    progress=""
    for shot in "$work"/shots/*.png; do
        page_text=$(read_picture "$shot" "$dialog_box")
        if [[ "$page_text" == *"Подождите, пока программа устанавливается"* ]]; then
            progress=$shot
            break
        fi
    done
    [ -n "$progress" ] || fail "no shot of $(ls "$work/shots" | wc -l) shows the progress page"
    [ -n "${SIERPINSKI_WIZARD_PAGES:-}" ] && cp "$progress" "$SIERPINSKI_WIZARD_PAGES/progress.png"
    echo "ok (release $part): the page progress says «Подождите, пока программа устанавливается»"
    chosen_folder="$drive_c/Games/Tri"
    check_installed "$version" "$chosen_folder"
    # "Готово" with "Запустить программу" ticked starts the installed program.
    press Return
    # Wine's server waits for the program too, so it is closed before the installer's end is waited for.
    expect_program_window
    wait_installer
    [ "$status" = 0 ] || fail "the wizard's install ended with $status"
    echo "ok (release $part): the end page started the program"

    # Run again, the installer offers its removal.
    start_installer /i "$(windows_path "$msi")"
    expect_page maintenance "уже установлена" "Версия $version" "установлена в папку" "Удалить"
    press Return
    expect_page removed "Удаление завершено" "удалена с этого компьютера"
    [[ "$page_text" != *"Запустить программу"* ]] || fail "the removal's end offers to start the program"
    press Return
    wait_installer
    [ "$status" = 0 ] || fail "the wizard's removal ended with $status"
    [ ! -e "$chosen_folder" ] || fail "the removal left $chosen_folder: $(ls "$chosen_folder")"
    check_removed

    # A cancel is asked for and refused, then asked for and confirmed: the user's exit page.
    start_installer /i "$(windows_path "$msi")"
    expect_page welcome "Вас приветствует мастер установки"
    press Escape
    expect_page cancel "Прервать установку «Треугольник Серпинского»?"
    press Return
    expect_page welcome "Вас приветствует мастер установки"
    press Escape
    expect_page cancel "Прервать установку"
    press Tab space
    expect_page user_exit "Установка прервана" "не установлена" "запустите установку снова"
    press Return
    wait_installer
    # 1602, cancelled by the user, in the 8 bits of an exit status.
    [ "$status" = $((1602 % 256)) ] || fail "the installer cancelled ended with $status, not 1602's $((1602 % 256))"
    check_removed
    ;;
zip)
    folder="$drive_c/users/Мои программы 2/Треугольник"
    mkdir -p "$folder"
    unzip -q "$dist/$windows.zip" -d "$folder"
    [ -f "$folder/$windows/sierpinski.exe" ] || fail "the archive has no $windows/sierpinski.exe"
    windows_folder=$(windows_path "$folder/$windows")
    # Started as Explorer starts it: from its folder, by its full path.
    (cd "$folder/$windows" && "${wine[@]}" "$windows_folder\\sierpinski.exe" >"$work/program.log" 2>&1 &)
    expect_program_window
    echo "ok (release $part): started from $windows_folder"
    ;;
other)
    other=x64
    [ "$architecture" = x64 ] && other=x86
    other_windows=sierpinski-$version-windows-$other
    other_files=$(program_files_of "$other")
    before=$(prefix_files)
    msiexec /i "$(windows_path "$dist/$other_windows.msi")" || fail "msiexec /i of the $other installer failed"
    unzip -p "$dist/$other_windows.zip" "$other_windows/sierpinski.exe" | cmp -s - "$other_files/sierpinski.exe" \
        || fail "the $other installer did not install its program in $other_files"
    [ "$(uninstall_entries | wc -l)" = 1 ] || fail "after the $other installer: $(uninstall_entries)"
    echo "ok (release $part): $version for $other installed in $(windows_path "$other_files")"
    msiexec /i "$(windows_path "$msi")" || fail "msiexec /i of the $architecture installer over the $other one failed"
    check_installed "$version"
    if [ "$other_files" != "$program_files" ]; then
        [ ! -e "$other_files" ] || fail "the $other program's folder is left: $(ls "$other_files")"
    fi
    check_shortcut
    "${wine[@]}" start /unix "$shortcut" >"$work/program.log" 2>&1 || fail "the shortcut does not start"
    expect_program_window
    echo "ok (release $part): the $architecture installer replaced the $other one; started from the shortcut"
    msiexec /x "$(windows_path "$msi")" || fail "msiexec /x failed: $(tail -n 5 "$work/msiexec.log")"
    [ -z "$(uninstall_entries)" ] || fail "an entry is left in Programs and Features: $(uninstall_entries)"
    left=$(diff <(echo "$before") <(prefix_files) | grep '^>' || true)
    [ -z "$left" ] || fail "the uninstall left files in the prefix: $(head -n 20 <<<"$left")"
    [ -z "$(registry_of_program)" ] || fail "the uninstall left in the registry: $(registry_of_program | head -n 20)"
    echo "ok (release $part): removed: no file of either left, no registry value naming it"
    ;;
*) fail "no mode $part" ;;
esac
echo "passed (release $part)"

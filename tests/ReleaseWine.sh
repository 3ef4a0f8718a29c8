#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows files of a release (cmake/release.sh) as a Windows user gets them, under Wine in a fresh
# prefix on a Russian Windows, through the runner given as the third argument. Takes DIST
# ORACLE_PICTURE RUNNER MODE [SOURCE]:
# - install: the installer, run quietly, puts the program, its licence and the notices under Program
#   Files, a shortcut in the Start menu that points at the program and starts it, and an entry in
#   Programs and Features with the icon, name, version and publisher; the uninstall removes every file,
#   shortcut and registry value of it, leaving the prefix as it was before.
# - upgrade: an installer of SOURCE's last commit built with a lower version, installed first, is
#   replaced by the release's: one entry, the new version, the new program; the older one then refuses
#   to install over it.
# - zip: the zip archive's program starts from a folder whose path has spaces and Cyrillic letters.
set -euo pipefail
dist=$(cd "$1" && pwd)
# The steps of the end-to-end tests run here as they run for the Windows build under Wine.
mode=wine
part=$4
source_tree=${5:-}
source "$(dirname "$0")/EndToEndSteps.sh" "" "$2" "$3"
# The zip's program is started from its own folder.
[[ "$runner" == */* ]] && runner=$(readlink -f "$runner")

version=$(sed -n 's/^sierpinski-\([0-9.]*\)\.tar\.gz$/\1/p' < <(ls "$dist"))
[ -n "$version" ] || fail "no source archive in $dist"
windows=sierpinski-$version-windows-x86
msi="$dist/$windows.msi"
[ -f "$msi" ] && [ -f "$dist/$windows.zip" ] || fail "$dist lacks the Windows files of $version"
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
"${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 \
    || fail "could not set up Wine"
wineserver -w
drive_c="$WINEPREFIX/drive_c"
# The 32-bit program goes where Windows keeps those: in Program Files on a 32-bit Windows, in Program
# Files (x86) on a 64-bit one, as a prefix of a Wine with both makes it.
program_files="$drive_c/Program Files/Sierpinski Triangle"
[ -d "$drive_c/Program Files (x86)" ] && program_files="$drive_c/Program Files (x86)/Sierpinski Triangle"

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

# uninstall_entries: "CODE|NAME|VERSION|PUBLISHER|ICON" of each entry in Programs and Features of this
# program's publisher, ICON being the file that Windows Installer keeps its icon in.
uninstall_entries() {
    local key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' products='HKLM\Software\Classes\Installer\Products'
    rm -f "$work/entries.reg" "$work/products.reg"
    "${wine[@]}" reg export "$key" "$work/entries.reg" /y >/dev/null 2>&1 || fail "reg export $key"
    "${wine[@]}" reg export "$products" "$work/products.reg" /y >/dev/null 2>&1 || true
    python3 - "$work/entries.reg" "$work/products.reg" "$publisher" <<'EOF'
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
for code, values in sorted(sections(sys.argv[1]).items()):
    if values.get('Publisher') != sys.argv[3]:
        continue
    # Windows Installer keys its products by the code's digits, each group reversed in its own way.
    digits = code.strip('{}').replace('-', '')
    packed = digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + ''.join(
        digits[i + 1] + digits[i] for i in range(16, 32, 2))
    icon = products.get(packed, {}).get('ProductIcon', '')
    print('|'.join([code, values.get('DisplayName', ''), values.get('DisplayVersion', ''), values['Publisher'], icon]))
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

# check_installed VERSION: the program's files are in its folder, the release's own, and it has one
# entry in Programs and Features, of that version, whose icon is the program's.
check_installed() {
    local file entries code entry_name entry_version entry_publisher icon
    for file in sierpinski.exe LICENSE.txt THIRD-PARTY-NOTICES.txt; do
        [ -f "$program_files/$file" ] || fail "no $file in Program Files: $(ls "$program_files" 2>&1)"
        unzip -p "$dist/$windows.zip" "$windows/$file" | cmp -s - "$program_files/$file" \
            || fail "the installed $file is not the release's"
    done
    entries=$(uninstall_entries)
    [ "$(wc -l <<<"$entries")" = 1 ] && [ -n "$entries" ] || fail "the entries in Programs and Features: $entries"
    IFS='|' read -r code entry_name entry_version entry_publisher icon <<<"$entries"
    [ "$entry_name" = "$name" ] || fail "the entry's name is $entry_name"
    [ "$entry_version" = "$1" ] || fail "the entry's version is $entry_version, not $1"
    [ "$entry_publisher" = "$publisher" ] || fail "the entry's publisher is $entry_publisher"
    [ -n "$icon" ] && cmp -s "$(unix_path "$icon")" "$tests/../data/icons/sierpinski.ico" \
        || fail "the entry's icon is not the program's: '$icon'"
    echo "ok (release $part): installed $1, one entry: $code, $entry_name, $entry_version, $entry_publisher"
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

case "$part" in
install)
    before=$(prefix_files)
    [ -z "$(registry_of_program)" ] || fail "the fresh prefix names the program: $(registry_of_program | head -n 3)"
    msiexec /i "$(windows_path "$msi")" || fail "msiexec /i failed: $(tail -n 5 "$work/msiexec.log")"
    check_installed "$version"
    [ -n "$(registry_of_program)" ] || fail "the registry does not name the installed program"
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
    [ -n "$source_tree" ] || fail "no source tree to build the older version from"
    older_version=0.9.0
    git clone -q --no-hardlinks "$source_tree" "$work/older"
    git -C "$work/older" checkout -q "$(git -C "$source_tree" rev-parse HEAD)"
    sed -i "s/^project(sierpinski VERSION [0-9.]* /project(sierpinski VERSION $older_version /" "$work/older/CMakeLists.txt"
    git -C "$work/older" -c user.name=test -c user.email=test@invalid commit -q -am "Version $older_version"
    "$work/older/cmake/release.sh" "$work/older-dist" >"$work/older.log" 2>&1 \
        || fail "the older release failed: $(tail -n 20 "$work/older.log")"
    older="$work/older-dist/sierpinski-$older_version-windows-x86.msi"
    msiexec /i "$(windows_path "$older")" || fail "msiexec /i of $older_version failed"
    check_installed_older() {
        local entries
        entries=$(uninstall_entries)
        [ "$(wc -l <<<"$entries")" = 1 ] && [[ "$entries" == *"|$older_version|"* ]] || fail "after $older_version: $entries"
        unzip -p "$work/older-dist/sierpinski-$older_version-windows-x86.zip" \
            "sierpinski-$older_version-windows-x86/sierpinski.exe" | cmp -s - "$program_files/sierpinski.exe" \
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
*) fail "no mode $part" ;;
esac
echo "passed (release $part)"

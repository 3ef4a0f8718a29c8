#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release of the checkout's last commit into DIST (dist/ beside this folder unless given):
# for 32- and 64-bit Windows each a Windows Installer package and a zip archive, the Debian package,
# the source archive and SHA256SUMS over them. Everything is built from the commit's own source archive in a folder of its
# own, dated by the commit, so that two releases of one commit are bit-identical wherever they are
# made. DIST is then this commit's whole release or absent: it is removed first and put in place
# whole at the end, and any error leaves none of it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=${1:-$root/dist}
export LC_ALL=C.UTF-8 TZ=UTC
umask 022

fail() {
    echo "release: $*" >&2
    exit 1
}
work=""
partial="$dist.partial"
cleanup() {
    [ -n "$work" ] && rm -rf "$work"
    rm -rf "$partial"
}
trap cleanup EXIT
rm -rf "$dist" "$partial"

required=(git cmake ninja cpack dpkg-deb dpkg-query i686-w64-mingw32-g++-posix x86_64-w64-mingw32-g++-posix wixl msibuild
    msiinfo faketime zip python3 sha256sum)
missing=()
for tool in "${required[@]}"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ ${#missing[@]} -eq 0 ] || fail "missing tools: ${missing[*]} (./dev.sh release installs them)"

commit=$(git -C "$root" rev-parse --verify -q HEAD) || fail "$root is not a git checkout with a commit"
changes=$(git -C "$root" status --porcelain)
[ -z "$changes" ] || fail "the checkout has changes that are not committed, and a release is made of a commit only:
$changes"
epoch=$(git -C "$root" log -1 --format=%ct "$commit")
version=$(git -C "$root" show "$commit:CMakeLists.txt" | sed -n 's/^project(sierpinski VERSION \([0-9.]*\) .*/\1/p')
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "no version in CMakeLists.txt's project()"
name=sierpinski-$version
# Every date written is the commit's; the tools that read the clock see it stand still there.
export SOURCE_DATE_EPOCH=$epoch
at_commit=(faketime -f "$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')")

work=$(mktemp -d)
mkdir "$partial"
echo "release: $name of commit $commit into $dist"

# The source archive, and the tree the builds are made from. Its files have the modes of a checkout
# made with the usual umask, whoever makes it: tar run by root keeps them when it unpacks.
git -C "$root" -c tar.umask=0022 archive --format=tar.gz --prefix="$name/" -o "$partial/$name.tar.gz" "$commit"
tar -xzf "$partial/$name.tar.gz" -C "$work"
source_tree="$work/$name"
log="$work/build.log"
run() { "$@" >>"$log" 2>&1 || fail "$* failed: $(tail -n 20 "$log")"; }

run cmake -S "$source_tree" -B "$work/build-linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
run cmake --build "$work/build-linux"
run cpack --config "$work/build-linux/CPackConfig.cmake" -G DEB -B "$work/deb"
debs=("$work"/deb/sierpinski_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no Debian package"
cp "${debs[0]}" "$partial/"

# crlf FILE...: the files' lines ended as Windows ends them.
crlf() { sed 's/\r*$/\r/' "$@"; }
# The package whose file FILE is, and its copyright file.
package_of() {
    dpkg-query -S "$(readlink -f "$1")" 2>/dev/null | cut -d: -f1 | head -n 1 | grep . || fail "no package owns $1"
}
copyright_of() {
    [ -s "/usr/share/doc/$1/copyright" ] || fail "no copyright file for $1"
    echo "/usr/share/doc/$1/copyright"
}
# code NAMESPACE NAME: a code of Windows Installer's, the same for the same NAME in one NAMESPACE.
code() { python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$@"; }
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
# The wizard's tables and the rows that wixl cannot write, the same in either architecture's package.
wizard="$work/wizard"
mkdir "$wizard"
run python3 "$source_tree/data/windows/wizard.py" "$source_tree/LICENSE" "$wizard"
wizard_tables=()
for table in "$wizard"/*.idt; do
    wizard_tables+=(-i "$table")
done
wizard_queries=()
while IFS= read -r query; do
    wizard_queries+=(-q "$query")
done <"$wizard/queries.txt"

# windows ARCHITECTURE TARGET: the Windows program built by TARGET's MinGW-w64 compiler
# (cmake/TARGET.cmake), in a zip archive and a Windows Installer package for ARCHITECTURE (x86 or
# x64), which installs it in the Program Files of that architecture's programs. The two packages
# share the upgrade code and the features, so that either replaces the other, even of the same
# version: a Windows has this program once, in one folder, with one entry in the Start menu and in
# Programs and Features.
windows() {
    local architecture=$1 target=$2
    local windows=$name-windows-$architecture build="$work/build-$architecture"
    run cmake -S "$source_tree" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/$target.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    run cmake --build "$build" --target sierpinski

    local files="$work/$windows" gcc_runtime mingw_runtime
    mkdir "$files"
    cp "$build/sierpinski.exe" "$files/"
    crlf "$source_tree/LICENSE" >"$files/LICENSE.txt"
    # The copyright files of the packages whose libraries are linked into the program, with the
    # licence texts they name.
    gcc_runtime=$(package_of "$("$target-g++-posix" -print-libgcc-file-name)")
    mingw_runtime=$(package_of "$("$target-g++-posix" -print-file-name=libwinpthread.a)")
    python3 "$source_tree/cmake/ThirdPartyNotices.py" /usr/share/common-licenses \
        "GCC's runtime" "$(dpkg-query -W -f '${source:Package}' "$gcc_runtime")" "$(copyright_of "$gcc_runtime")" \
        "MinGW-w64's runtime and winpthreads" "$(dpkg-query -W -f '${source:Package}' "$mingw_runtime")" \
        "$(copyright_of "$mingw_runtime")" >"$work/notices.txt" || fail "the notices could not be written"
    { printf '\xef\xbb\xbf' && crlf "$work/notices.txt"; } >"$files/THIRD-PARTY-NOTICES.txt"
    {
        printf '\xef\xbb\xbf'
        sed "s/@VERSION@/$version/g" "$source_tree/data/windows/README.txt" | crlf
    } >"$files/README.txt"

    # The zip archive: its folder and files in a fixed order, with the commit's time (as UTC) and fixed
    # permissions, and no owners or extra times.
    chmod 755 "$files" "$files/sierpinski.exe"
    chmod 644 "$files"/*.txt
    touch -h -d "@$epoch" "$files"/* "$files"
    (cd "$work" && run zip -X -9 -q "$partial/$windows.zip" "$windows/" "$windows/sierpinski.exe" \
        "$windows/LICENSE.txt" "$windows/THIRD-PARTY-NOTICES.txt" "$windows/README.txt")

    # The Windows Installer package. Its product code is derived from its upgrade code, version and
    # architecture; its package code, which wixl draws at random, from its contents. A 64-bit package's
    # components are 64-bit ones, with codes of their own: a component code names one file in one place.
    local msi="$partial/$windows.msi" stage="$work/msi-$architecture" upgrade_code product_code package_code
    local program_files=ProgramFilesFolder platform=Intel rows=() other_view=16
    mkdir "$stage"
    cp "$files/sierpinski.exe" "$files/LICENSE.txt" "$files/THIRD-PARTY-NOTICES.txt" "$files/README.txt" \
        "$source_tree/data/icons/sierpinski.ico" "$source_tree/data/windows/sierpinski.wxs" "$stage/"
    touch -d "@$epoch" "$stage"/*
    upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$stage/sierpinski.wxs")
    product_code=$(code "$upgrade_code" "$version")
    if [ "$architecture" = x64 ]; then
        program_files=ProgramFiles64Folder
        platform=x64
        product_code=$(code "$upgrade_code" "$version $architecture")
    fi
    (cd "$stage" && run "${at_commit[@]}" wixl -a "$architecture" -D Version="$version" -D ProductCode="$product_code" \
        -D ProgramFilesFolder="$program_files" -o "$msi" sierpinski.wxs)
    if [ "$architecture" = x64 ]; then
        local component id attributes
        while IFS=$'\t' read -r component id attributes; do
            rows+=(-q "UPDATE \`Component\` SET \`ComponentId\` = '{$(code "${id//[\{\}]/}" x64)}',
                \`Attributes\` = $((attributes | 256)) WHERE \`Component\` = '$component'")
        done < <(msiinfo export "$msi" Component | tr -d '\r' | tail -n +4 | cut -f1,2,4)
        # Its registry searches read the 64-bit view (msidbLocatorType64bit, 16), where its 64-bit
        # ChosenFolder component writes the folder; raw values (2), as wixl writes them.
        rows+=(-q "UPDATE \`RegLocator\` SET \`Type\` = 18")
        other_view=0
    fi
    # A newer product of the other architecture has its entry in Programs and Features in the other
    # view of the registry; its version is read from there too, for the message that refuses a downgrade.
    rows+=(-q "INSERT INTO \`RegLocator\` (\`Signature_\`, \`Root\`, \`Key\`, \`Name\`, \`Type\`)
            VALUES ('NewerVersionOtherView', 2, '$(msiinfo export "$msi" RegLocator | tr -d '\r' \
                | awk -F '\t' '$1 == "NewerVersion" { print $3 }')', 'DisplayVersion', $((2 | other_view)))" \
        -q "INSERT INTO \`AppSearch\` (\`Property\`, \`Signature_\`) VALUES ('NEWERVERSION', 'NewerVersionOtherView')")
    local title="Треугольник Серпинского" description="Рисует треугольник Серпинского любой глубины"
    # The upgrade takes the installed version up to this one's, this one included, whichever its
    # architecture (attributes 513: its features migrated, the highest version included); its own
    # product Windows Installer leaves alone. The row's attributes are part of its key, which SQL
    # cannot change.
    run "${at_commit[@]}" msibuild "$msi" -i "$work/_ForceCodepage.idt" "${wizard_tables[@]}" "${wizard_queries[@]}" \
        -q "UPDATE \`Property\` SET \`Value\` = '$title' WHERE \`Property\` = 'ProductName'" \
        -q "UPDATE \`Shortcut\` SET \`Name\` = 'SIERPI~1|$title', \`Description\` = '$description',
            \`Target\` = '[#sierpinski.exe]' WHERE \`Shortcut\` = 'StartMenuShortcut'" \
        -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'" \
        -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`)
            VALUES ('{$upgrade_code}', '$version', 513, 'WIX_UPGRADE_DETECTED')" \
        "${rows[@]}"
    local summary=("$title $version" "The Sierpinski Triangle developers" "$platform;1049")
    run "${at_commit[@]}" msibuild "$msi" -s "${summary[@]}" "{00000000-0000-0000-0000-000000000000}"
    package_code=$(code "$upgrade_code" "$(sha256sum "$msi" | cut -d' ' -f1)")
    run "${at_commit[@]}" msibuild "$msi" -s "${summary[@]}" "{$package_code}"
}
windows x86 i686-w64-mingw32
windows x64 x86_64-w64-mingw32

(cd "$partial" && sha256sum -- *.deb *.msi *.zip *.tar.gz >SHA256SUMS)
chmod 644 "$partial"/*
mv "$partial" "$dist"
echo "release: done"
ls -l "$dist"

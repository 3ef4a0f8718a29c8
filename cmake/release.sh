#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release of the checkout's last commit into DIST (dist/ beside this folder unless given):
# the Windows Installer package, the Windows zip archive, the Debian package, the source archive and
# SHA256SUMS over them. Everything is built from the commit's own source archive in a folder of its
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

required=(git cmake ninja cpack dpkg-deb dpkg-query i686-w64-mingw32-g++-posix wixl msibuild faketime zip python3
    sha256sum)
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
windows=$name-windows-x86
# Every date written is the commit's; the tools that read the clock see it stand still there.
export SOURCE_DATE_EPOCH=$epoch
at_commit=(faketime -f "$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')")

work=$(mktemp -d)
mkdir "$partial"
echo "release: $name of commit $commit into $dist"

# The source archive, and the tree the builds are made from.
git -C "$root" archive --format=tar.gz --prefix="$name/" -o "$partial/$name.tar.gz" "$commit"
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

run cmake -S "$source_tree" -B "$work/build-win32" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
run cmake --build "$work/build-win32" --target sierpinski

# crlf FILE...: the files' lines ended as Windows ends them.
crlf() { sed 's/\r*$/\r/' "$@"; }
# The copyright files of the packages whose libraries are linked into the program, as Debian lists them.
copyright_of() {
    local package
    package=$(dpkg-query -S "$(readlink -f "$1")" 2>/dev/null | cut -d: -f1 | head -n 1) \
        || fail "no package owns $1"
    [ -s "/usr/share/doc/$package/copyright" ] || fail "no copyright file for $package"
    echo "/usr/share/doc/$package/copyright"
}
gcc_runtime=$(copyright_of "$(i686-w64-mingw32-g++-posix -print-libgcc-file-name)")
mingw_runtime=$(copyright_of "$(i686-w64-mingw32-g++-posix -print-file-name=libwinpthread.a)")

files="$work/$windows"
mkdir "$files"
cp "$work/build-win32/sierpinski.exe" "$files/"
crlf "$source_tree/LICENSE" >"$files/LICENSE.txt"
{
    printf '\xef\xbb\xbf'
    crlf <<EOF
sierpinski.exe is linked statically with GCC's runtime (libgcc, libstdc++), which is under the GPL,
version 3 or later, with the GCC Runtime Library Exception, and with MinGW-w64's runtime and its
winpthreads, under the ZPL 2.1, the MIT licence and others. Their copyright notices and licences
follow, as Debian's packages of them list them.

======================================================================================================
GCC's runtime: $gcc_runtime
======================================================================================================

EOF
    crlf "$gcc_runtime"
    crlf <<EOF

======================================================================================================
MinGW-w64's runtime and winpthreads: $mingw_runtime
======================================================================================================

EOF
    crlf "$mingw_runtime"
} >"$files/THIRD-PARTY-NOTICES.txt"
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

# The Windows Installer package. Its product code is derived from its upgrade code and version; its
# package code, which wixl draws at random, from its contents.
msi="$partial/$windows.msi"
stage="$work/msi"
mkdir "$stage"
cp "$files/sierpinski.exe" "$files/LICENSE.txt" "$files/THIRD-PARTY-NOTICES.txt" "$files/README.txt" \
    "$source_tree/data/icons/sierpinski.ico" "$source_tree/data/windows/sierpinski.wxs" "$stage/"
touch -d "@$epoch" "$stage"/*
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$stage/sierpinski.wxs")
code() { python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$@"; }
product_code=$(code "$upgrade_code" "$version")
(cd "$stage" && run "${at_commit[@]}" wixl -a x86 -D Version="$version" -D ProductCode="$product_code" \
    -o "$msi" sierpinski.wxs)
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
# The wizard's tables and the rows that wixl cannot write.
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
title="Треугольник Серпинского"
description="Рисует треугольник Серпинского любой глубины"
run "${at_commit[@]}" msibuild "$msi" -i "$work/_ForceCodepage.idt" "${wizard_tables[@]}" "${wizard_queries[@]}" \
    -q "UPDATE \`Property\` SET \`Value\` = '$title' WHERE \`Property\` = 'ProductName'" \
    -q "UPDATE \`Shortcut\` SET \`Name\` = 'SIERPI~1|$title', \`Description\` = '$description',
        \`Target\` = '[#sierpinski.exe]' WHERE \`Shortcut\` = 'StartMenuShortcut'"
summary=("$title $version" "The Sierpinski Triangle developers" "Intel;1049")
run "${at_commit[@]}" msibuild "$msi" -s "${summary[@]}" "{00000000-0000-0000-0000-000000000000}"
package_code=$(code "$upgrade_code" "$(sha256sum "$msi" | cut -d' ' -f1)")
run "${at_commit[@]}" msibuild "$msi" -s "${summary[@]}" "{$package_code}"

(cd "$partial" && sha256sum -- *.deb *.msi *.zip *.tar.gz >SHA256SUMS)
chmod 644 "$partial"/*
mv "$partial" "$dist"
echo "release: done"
ls -l "$dist"

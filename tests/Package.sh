#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a staging folder and checks what lands there, validates the desktop entry,
# the AppStream entry and the manual page, builds the Debian package and checks its control fields,
# its contents, its version everywhere it is written, and what lintian says of it (only the tags in
# LintianAllowed.txt may remain; LINTIAN=skip leaves lintian out, for builds not made as Debian builds).
# As root, and where no such package is installed yet, it also installs the package with apt-get,
# starts the program from its installed path in an X server of its own, and removes the package again.
set -euo pipefail
build=$1
version=$2

source "$(dirname "$0")/Harness.sh"
check_entry() {
    local report
    report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate: $report"
    if grep -E -i "error|warning" <<<"$report"; then fail "desktop-file-validate found problems in $1"; fi
    grep -qx "Name=Sierpinski Triangle" "$1" && grep -qx "Name\[ru\]=Треугольник Серпинского" "$1" \
        || fail "the entry's names"
    grep -q "^Keywords=" "$1" && grep -q "^Keywords\[ru\]=" "$1" || fail "the entry's keywords"
    grep -qx "Categories=Graphics;Education;" "$1" || fail "the entry's categories"
    grep -qx "Exec=$2" "$1" || fail "Exec does not name $2: $(grep Exec "$1")"
    grep -qx "Icon=sierpinski" "$1" || fail "the entry's icon"
}

# The software centres' entry names the desktop entry and passes AppStream's checks. Its id is the
# desktop entry's name, which is not a reversed domain: the project has no domain of its own.
check_metainfo() {
    local report
    [ -s "$1" ] || fail "no metainfo installed"
    report=$(appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$1" 2>&1) \
        || fail "appstreamcli validate: $report"
    grep -q "<launchable type=\"desktop-id\">sierpinski.desktop</launchable>" "$1" || fail "the metainfo's launchable"
    grep -q "<name>Sierpinski Triangle</name>" "$1" && grep -q '<name xml:lang="ru">Треугольник Серпинского</name>' "$1" \
        || fail "the metainfo's names"
    grep -q "<project_license>MIT</project_license>" "$1" || fail "the metainfo's licence"
    grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"/>" "$1" \
        || fail "the metainfo's release is not $version: $(grep "<release " "$1")"
}

# The manual page renders at 80 columns with no warning from man or groff, and names its version.
check_manual() {
    local warnings
    warnings=$(env -u LC_ALL LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >"$work/manual.txt") \
        || fail "man -l $1 failed: $warnings"
    [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
    grep -q "^NAME" "$work/manual.txt" && grep -q "^EXIT STATUS" "$work/manual.txt" || fail "the manual page lacks its sections"
    grep -q "^sierpinski $version " "$work/manual.txt" || fail "the manual page's version is not $version: $(tail -n 1 "$work/manual.txt")"
}

# The icon at each size desktops ask for, in the hicolor theme beside the scalable one: the image of
# that size that the Windows icon is made of too.
check_icons() {
    local size icon shown
    for size in 16 22 24 32 48 64 128 256; do
        icon="$1/share/icons/hicolor/${size}x$size/apps/sierpinski.png"
        [ -f "$icon" ] || fail "no icon of $size pixels in the hicolor theme"
        shown=$(identify -format "%wx%h" "$icon") || fail "the icon of $size pixels cannot be read"
        [ "$shown" = "${size}x$size" ] || fail "the icon of ${size}x$size pixels is $shown"
        cmp -s "$icon" "$(dirname "$0")/../data/icons/sierpinski-$size.png" || fail "the icon of $size pixels is not ours"
    done
    [ "$(find "$1/share/icons/hicolor" -name sierpinski.png | wc -l)" = 8 ] \
        || fail "icons of other sizes: $(find "$1/share/icons/hicolor" -name sierpinski.png)"
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/sierpinski >/dev/null
stage="$work/stage/opt/sierpinski"
[ -x "$stage/bin/sierpinski" ] || fail "no executable installed"
[ -s "$stage/share/icons/hicolor/scalable/apps/sierpinski.svg" ] || fail "no icon installed"
check_entry "$stage/share/applications/sierpinski.desktop" /opt/sierpinski/bin/sierpinski
check_metainfo "$stage/share/metainfo/sierpinski.metainfo.xml"
check_manual "$stage/share/man/man1/sierpinski.1.gz"
check_icons "$stage"
echo "ok: install with DESTDIR and --prefix"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/sierpinski_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = sierpinski ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "$library (>=" <<<"$depends" || fail "Depends lacks a versioned $library: $depends"
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/sierpinski ./usr/share/applications/sierpinski.desktop \
    ./usr/share/icons/hicolor/scalable/apps/sierpinski.svg ./usr/share/metainfo/sierpinski.metainfo.xml \
    ./usr/share/man/man1/sierpinski.1.gz ./usr/share/doc/sierpinski/copyright ./usr/share/doc/sierpinski/changelog.gz; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
dpkg-deb -x "$deb" "$work/unpacked"
check_entry "$work/unpacked/usr/share/applications/sierpinski.desktop" /usr/bin/sierpinski
check_metainfo "$work/unpacked/usr/share/metainfo/sierpinski.metainfo.xml"
check_manual "$work/unpacked/usr/share/man/man1/sierpinski.1.gz"
check_icons "$work/unpacked/usr"
head -n 1 "$work/unpacked/usr/share/doc/sierpinski/copyright" \
    | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    || fail "the copyright file is not in the machine-readable format"
changelog=$(zcat "$work/unpacked/usr/share/doc/sierpinski/changelog.gz" | head -n 1)
[ "$changelog" = "sierpinski ($version) unstable; urgency=medium" ] || fail "the changelog's last entry: $changelog"
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-wayland qt6-translations-l10n; do
    grep -q "$package" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done
echo "ok: package $(basename "$deb"), Depends: $depends"

# Errors and warnings fail; any other tag must be in the allow-list, which says why it stays.
if [ "${LINTIAN:-}" = skip ]; then
    echo "skipped: lintian, for a build not made as Debian builds"
else
    check_lintian "$deb"
fi

if [ "$(id -u)" -ne 0 ] || dpkg-query -W sierpinski >/dev/null 2>&1; then
    echo "skipped: installing the package needs root and no sierpinski package installed already"
    exit 0
fi
cp "$deb" "$work/sierpinski.deb"
chmod -R a+rX "$work"
DEBIAN_FRONTEND=noninteractive apt-get install -y "$work/sierpinski.deb" >"$work/apt.log" 2>&1 \
    || fail "apt-get install: $(tail -n 5 "$work/apt.log")"
remove() { DEBIAN_FRONTEND=noninteractive apt-get remove -y sierpinski >/dev/null 2>&1 || true; }
trap 'remove; cleanup' EXIT

start_x_server 1024x768x24
/usr/bin/sierpinski >"$work/program.log" 2>&1 &
pids+=($!)
find_window sierpinski
echo "ok: installed with apt-get, started from /usr/bin/sierpinski"

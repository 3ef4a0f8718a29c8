#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a staging folder and checks what lands there, validates the desktop entry,
# builds the Debian package and checks its control fields and contents. As root, and where no such
# package is installed yet, it also installs the package with apt-get, starts the program from its
# installed path in an X server of its own, and removes the package again.
set -euo pipefail
build=$1

source "$(dirname "$0")/Harness.sh"
check_entry() {
    local report
    report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate: $report"
    if grep -E -i "error|warning" <<<"$report"; then fail "desktop-file-validate found problems in $1"; fi
    grep -qx "Name=Треугольник Серпинского" "$1" || fail "the entry's name"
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
    grep -q "<name>Треугольник Серпинского</name>" "$1" && grep -q '<name xml:lang="en">' "$1" \
        || fail "the metainfo's names"
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/sierpinski >/dev/null
stage="$work/stage/opt/sierpinski"
[ -x "$stage/bin/sierpinski" ] || fail "no executable installed"
[ -s "$stage/share/icons/hicolor/scalable/apps/sierpinski.svg" ] || fail "no icon installed"
check_entry "$stage/share/applications/sierpinski.desktop" /opt/sierpinski/bin/sierpinski
check_metainfo "$stage/share/metainfo/sierpinski.metainfo.xml"
echo "ok: install with DESTDIR and --prefix"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/sierpinski_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = sierpinski ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "$library (>=" <<<"$depends" || fail "Depends lacks a versioned $library: $depends"
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/sierpinski ./usr/share/applications/sierpinski.desktop \
    ./usr/share/icons/hicolor/scalable/apps/sierpinski.svg ./usr/share/metainfo/sierpinski.metainfo.xml; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
dpkg-deb -x "$deb" "$work/unpacked"
check_entry "$work/unpacked/usr/share/applications/sierpinski.desktop" /usr/bin/sierpinski
check_metainfo "$work/unpacked/usr/share/metainfo/sierpinski.metainfo.xml"
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-wayland qt6-translations-l10n; do
    grep -q "$package" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done
echo "ok: package $(basename "$deb"), Depends: $depends"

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

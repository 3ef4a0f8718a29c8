#!/usr/bin/env bash
# Installs the build into a staging folder and checks what lands there, validates the desktop entry,
# builds the Debian package and checks its control fields and contents. As root, and where no such
# package is installed yet, it also installs the package with apt-get, starts the program from its
# installed path in an X server of its own, and removes the package again.
set -euo pipefail
build=$1

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
check_entry() {
    local report
    report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate: $report"
    if grep -E -i "error|warning" <<<"$report"; then fail "desktop-file-validate found problems in $1"; fi
    grep -qx "Name=Треугольник Серпинского" "$1" || fail "the entry's name"
    grep -qx "Categories=Graphics;Education;" "$1" || fail "the entry's categories"
    grep -qx "Exec=$2" "$1" || fail "Exec does not name $2: $(grep Exec "$1")"
    grep -qx "Icon=sierpinski" "$1" || fail "the entry's icon"
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/sierpinski >/dev/null
stage="$work/stage/opt/sierpinski"
[ -x "$stage/bin/sierpinski" ] || fail "no executable installed"
[ -s "$stage/share/icons/hicolor/scalable/apps/sierpinski.svg" ] || fail "no icon installed"
check_entry "$stage/share/applications/sierpinski.desktop" /opt/sierpinski/bin/sierpinski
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
    ./usr/share/icons/hicolor/scalable/apps/sierpinski.svg; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
dpkg-deb -x "$deb" "$work/unpacked"
check_entry "$work/unpacked/usr/share/applications/sierpinski.desktop" /usr/bin/sierpinski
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

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work" /usr/bin/sierpinski >"$work/program.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 100); do
    window=$(DISPLAY=":$(cat "$work/display")" xdotool search --onlyvisible --name "^Треугольник Серпинского\$" 2>/dev/null || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the installed program showed no window: $(cat "$work/program.log")"
echo "ok: installed with apt-get, started from /usr/bin/sierpinski"

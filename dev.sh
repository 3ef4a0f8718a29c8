#!/usr/bin/env bash
# Sets up a Debian 12 machine for this project, builds it, and runs the program, the tests or the
# benchmark. Safe to run again: it installs only what is missing and builds only what changed.
set -euo pipefail
cd "$(dirname "$0")"

run_packages=(cmake ninja-build g++ qt6-base-dev fonts-dejavu-core)
test_packages=("${run_packages[@]}" libgtest-dev xvfb xauth xdotool openbox imagemagick x11-utils)
bench_packages=("${run_packages[@]}" libbenchmark-dev)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build build
}

case "${1:-}" in
run)
    install_missing "${run_packages[@]}"
    build
    exec ./build/sierpinski
    ;;
test)
    install_missing "${test_packages[@]}"
    build -DBUILD_TESTING=ON
    ctest --test-dir build --output-on-failure
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

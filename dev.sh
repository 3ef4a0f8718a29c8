#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up a Debian 12 machine for this project, builds it, and runs the program, the tests or the
# benchmark. Safe to run again: it installs only what is missing and builds only what changed.
set -euo pipefail
cd "$(dirname "$0")"

# dpkg-dev gives the build Debian's hardening flags and the package its computed dependencies.
run_packages=(cmake ninja-build g++ qt6-base-dev fonts-dejavu-core dpkg-dev)
# The unit and window tests: no X server, no Wine.
check_packages=("${run_packages[@]}" libgtest-dev qt6-translations-l10n locales)
test_packages=("${run_packages[@]}" libgtest-dev xvfb xauth xdotool openbox imagemagick x11-utils
    x11-xserver-utils clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file locales python3
    weston qt6-wayland qt6-translations-l10n dbus at-spi2-core python3-pyatspi xclip
    lintian man-db groff-base git)
bench_packages=("${run_packages[@]}" libbenchmark-dev libx11-dev xvfb python3)
windows_packages=(cmake ninja-build g++-mingw-w64-i686)
# Wine runs the 32-bit Windows build; its own packages need the i386 architecture.
wine_packages=("${windows_packages[@]}" googletest wine wine32 locales xvfb xauth xdotool imagemagick x11-utils
    python3 xclip)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    if [[ " ${missing[*]} " == *" wine32 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${sudo[@]}" dpkg --add-architecture i386
    fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}

# build DIRECTORY [CMAKE OPTIONS...]
build() {
    local directory=$1
    shift
    cmake -S . -B "$directory" -G Ninja "$@"
    cmake --build "$directory"
}

# The Windows build in build-win32/; the tests compare its window with build/'s drawing core.
build_windows() {
    build build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release "$@"
}

# The tests run in a Russian locale and in one with a decimal comma; the one under Wine plays a
# Russian Windows.
install_test_locales() {
    local locale
    for locale in ru_RU de_DE; do
        locale -a | grep -qix "$locale.utf8" || "${sudo[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
    done
}

# Runs each fuzzer for a bounded time from its seed corpus; any crash or mismatch fails.
fuzz() {
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIERPINSKI_FUZZ=ON \
        -DBUILD_TESTING=OFF
    cmake --build build-fuzz --target fuzz_spin_value fuzz_line
    local target corpus log
    for target in spin_value line; do
        corpus=$(mktemp -d)
        log=build-fuzz/fuzz_$target.log
        if ! ./build-fuzz/fuzz_$target -max_total_time="${FUZZ_SECONDS:-30}" -print_final_stats=1 \
            -artifact_prefix=build-fuzz/ "$corpus" fuzz/corpus/$target >"$log" 2>&1; then
            tail -n 60 "$log"
            echo "fuzz_$target failed; the input that failed is in build-fuzz/" >&2
            exit 1
        fi
        echo "fuzz_$target: $(grep -m1 -E '^Done [0-9]+ runs' "$log"), no crash or mismatch"
        rm -rf "$corpus"
    done
}

# The build that check and test share, with its tests.
build_tests() {
    build build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
}

case "${1:-}" in
run)
    install_missing "${run_packages[@]}"
    build build-run -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    exec ./build-run/sierpinski
    ;;
check)
    install_missing "${check_packages[@]}"
    build_tests
    ctest --test-dir build --output-on-failure --parallel "$(nproc)" -L '^(unit|window)$'
    ;;
test)
    install_missing "${test_packages[@]}"
    install_test_locales
    fuzz
    build build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DSIERPINSKI_SANITIZE=ON
    ctest --test-dir build-sanitize --output-on-failure
    build_tests
    ctest --test-dir build --output-on-failure
    install_missing "${wine_packages[@]}"
    build_windows -DBUILD_TESTING=ON -DSIERPINSKI_REFERENCE_DRAWER="$PWD/build/tests/draw_picture"
    ctest --test-dir build-win32 --output-on-failure
    ;;
windows)
    install_missing "${windows_packages[@]}"
    build_windows -DBUILD_TESTING=OFF
    echo "built build-win32/sierpinski.exe"
    ;;
bench)
    install_missing "${bench_packages[@]}"
    build build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSIERPINSKI_BENCH=ON
    # Medians of nine repetitions, run in a random order so that a slower spell of the machine falls on
    # all alike; the ratios that the drawing must meet are checked from them, and the start is timed
    # against a plain Qt form.
    ./build-bench/sierpinski_bench --benchmark_min_time=0.1 --benchmark_repetitions=9 \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        --benchmark_out=build-bench/bench.json --benchmark_out_format=json "${@:2}"
    status=0
    python3 bench/ratios.py build-bench/bench.json || status=$?
    bench/start.sh build-bench
    exit $status
    ;;
*)
    echo "usage: $0 run|check|test|bench|windows" >&2
    exit 2
    ;;
esac

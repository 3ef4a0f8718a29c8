#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up a Debian 12 machine for this project, builds it, and runs the program, the tests or the
# benchmark, or makes the release. Safe to run again: it installs only what is missing and builds only
# what changed.
set -euo pipefail
cd "$(dirname "$0")"

# dpkg-dev gives the build Debian's hardening flags and the package its computed dependencies;
# Wayland's client library tells the program the device pixels of a compositor's outputs.
run_packages=(cmake ninja-build g++ qt6-base-dev libwayland-dev pkg-config fonts-dejavu-core dpkg-dev)
# The unit and window tests: no X server, no Wine.
check_packages=("${run_packages[@]}" libgtest-dev qt6-translations-l10n locales clang-format clang-tidy python3)
test_packages=("${run_packages[@]}" libgtest-dev xvfb xauth xdotool openbox imagemagick x11-utils
    x11-xserver-utils clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file locales python3
    weston sway grim wtype qt6-wayland qt6-gtk-platformtheme qt6-translations-l10n dbus at-spi2-core python3-pyatspi xclip
    orca speech-dispatcher lintian man-db groff-base git clang-format clang-tidy libbenchmark-dev libx11-dev)
bench_packages=("${run_packages[@]}" libbenchmark-dev libx11-dev libxdamage-dev libxtst-dev xvfb x11-xserver-utils python3)
windows_packages=(cmake ninja-build g++-mingw-w64-i686 g++-mingw-w64-x86-64)
# The release: the builds, wixl (and msitools' msibuild) for the Windows Installer packages, faketime
# to date them by the commit, zip for the Windows archives; base-files has the licence texts that the
# Windows notices give in full.
release_packages=("${run_packages[@]}" g++-mingw-w64-i686 g++-mingw-w64-x86-64 git python3 wixl msitools faketime
    zip base-files)
# Wine runs the Windows builds, wine32 the 32-bit one, which needs dpkg's i386 architecture, and wine64
# the 64-bit one. The release's tests make a release and install it, and read the installer's pages
# from the screen with Tesseract; as root, they make it again as a user of its own, whom passwd's
# useradd adds, and check the Debian package with lintian.
wine_packages=("${windows_packages[@]}" googletest wine wine32 wine64 locales xvfb xauth xdotool imagemagick x11-utils
    python3 xclip "${release_packages[@]}" unzip passwd util-linux lintian tesseract-ocr tesseract-ocr-rus)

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

# The Windows builds, 32-bit in build-win32/ and 64-bit in build-win64/; the tests compare their
# windows with build/'s drawing core.
build_windows() {
    build build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release "$@"
    build build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release "$@"
}

# The tests run in a Russian locale and in one with a decimal comma; the one under Wine plays a
# Russian Windows.
install_test_locales() {
    local locale
    for locale in ru_RU de_DE en_US; do
        locale -a | grep -qix "$locale.utf8" || "${sudo[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
    done
}

# The C++ files of the tree, tracked or new; and those changed since the branch left origin/main, with
# the new ones.
sources() {
    { git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'; } | grep -E '^(gdi|vcl|src|tests|bench|fuzz)/' || true
}
changed_sources() {
    local base
    base=$(git merge-base HEAD origin/main 2>/dev/null || git rev-parse HEAD)
    {
        git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
        git ls-files --others --exclude-standard -- '*.cpp' '*.h'
    } | sort -u | grep -E '^(gdi|vcl|src|tests|bench|fuzz)/' || true
}

# check_format FILES...: clang-format's differences from the tree's style, as warnings; fails on any.
check_format() {
    [ $# -eq 0 ] && return 0
    clang-format --dry-run --Werror "$@"
}

# translation_units BUILD FILES...: the project's source files that BUILD compiles and that are among
# FILES or include one of them, directly or not, as the build's dependency records say: each
# object's first .cpp is its source, and a layer's header is read through its target's link to it,
# BUILD/include/TARGET/FOLDER/NAME.
translation_units() {
    local build=$1
    shift
    ninja -C "$build" -t deps | awk -v root="$PWD/" -v links="$PWD/$build/include/" '
        NR == FNR { wanted[root $0] = 1; next }
        /^[^ ]/ || /^$/ { source = ""; next }
        { sub(/^ +/, "") }
        index($0, links) == 1 { $0 = substr($0, length(links) + 1); sub(/^[^\/]+\//, ""); $0 = root $0 }
        source == "" && /\.cpp$/ { source = $0 }
        source != "" && $0 in wanted { print substr(source, length(root) + 1) }
    ' <(printf '%s\n' "$@") - | sort -u | grep -E '^(gdi|vcl|src|tests|bench|fuzz)/' || true
}

# Files clang-tidy leaves out for now, each for findings that a change under way settles; the list
# only shrinks.
tidy_later=()

# tidy BUILD FILES...: clang-tidy (.clang-tidy) with BUILD's compile commands on the translation units
# of FILES, several at once; a header's findings come from the files that include it. Prints each
# finding once, at its source file, and fails on any.
tidy() {
    local build=$1 unit units=() log
    shift
    [ $# -eq 0 ] && return 0
    while read -r unit; do
        [[ " ${tidy_later[*]} " == *" $unit "* ]] || units+=("$unit")
    done < <(translation_units "$build" "$@")
    [ ${#units[@]} -eq 0 ] && return 0
    log=$(mktemp)
    if ! printf '%s\n' "${units[@]}" | xargs -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -I{} \
        clang-tidy -p "$build" --quiet --warnings-as-errors='*' {} >"$log" 2>&1; then
        sed -e 's/\x1b\[[0-9;]*m//g' -e "s|$PWD/$build/include/[^/]*/||" -e "s|^$PWD/||" "$log" \
            | grep -E '(error|warning):' | sort -u
        rm -f "$log"
        echo "clang-tidy: findings in the ${#units[@]} files of $build read, above" >&2
        return 1
    fi
    rm -f "$log"
    echo "clang-tidy: ${#units[@]} files of $build, no findings"
}

# Runs each fuzzer for a bounded time from its seed corpus; any crash or mismatch fails.
fuzz() {
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIERPINSKI_FUZZ=ON \
        -DBUILD_TESTING=OFF -DSIERPINSKI_WERROR=ON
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

# The build that check and test share, with its tests; a warning is an error there.
build_tests() {
    build build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DSIERPINSKI_WERROR=ON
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
    # The style of what this branch changes: formatting and clang-tidy's findings.
    mapfile -t changed < <(changed_sources)
    status=0
    check_format "${changed[@]}" || status=1
    tidy build "${changed[@]}" || status=1
    [ "$status" = 0 ] && echo "style: ${#changed[@]} changed files formatted and tidy"
    exit "$status"
    ;;
test)
    install_missing "${test_packages[@]}"
    install_test_locales
    mapfile -t all < <(sources)
    check_format "${all[@]}"
    fuzz
    build build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DSIERPINSKI_SANITIZE=ON \
        -DSIERPINSKI_WERROR=ON
    ctest --test-dir build-sanitize --output-on-failure
    build_tests
    # Every source file with the compile commands of a build that compiles it: the fuzzers', the
    # benchmark's, and the rest; the Windows back end's are not read, clang not finding MinGW's library.
    build build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSIERPINSKI_BENCH=ON -DSIERPINSKI_WERROR=ON
    mapfile -t fuzz_sources < <(printf '%s\n' "${all[@]}" | grep '^fuzz/.*\.cpp$')
    mapfile -t bench_sources < <(printf '%s\n' "${all[@]}" | grep '^bench/.*\.cpp$')
    mapfile -t other_sources < <(printf '%s\n' "${all[@]}" | grep -v -e '^fuzz/' -e '^bench/' | grep '\.cpp$')
    tidy build-fuzz "${fuzz_sources[@]}"
    tidy build-bench "${bench_sources[@]}"
    tidy build "${other_sources[@]}"
    ctest --test-dir build --output-on-failure
    install_missing "${wine_packages[@]}"
    build_windows -DBUILD_TESTING=ON -DSIERPINSKI_REFERENCE_DRAWER="$PWD/build/tests/oracle_picture" -DSIERPINSKI_WERROR=ON
    ctest --test-dir build-win32 --output-on-failure
    ctest --test-dir build-win64 --output-on-failure
    ;;
windows)
    install_missing "${windows_packages[@]}"
    build_windows -DBUILD_TESTING=OFF
    echo "built build-win32/sierpinski.exe (32-bit) and build-win64/sierpinski.exe (64-bit)"
    ;;
release)
    # The release of the last commit into dist/: the Windows Installer package and zip archive, the
    # Debian package, the source archive and their SHA256SUMS.
    install_missing "${release_packages[@]}"
    exec cmake/release.sh
    ;;
bench)
    install_missing "${bench_packages[@]}"
    build build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSIERPINSKI_BENCH=ON
    # Medians of nine repetitions, run in a random order so that a slower spell of the machine falls on
    # all alike; the ratios that the clearing, the redraws and the caches must meet are checked from
    # them. The first drawings are timed in fresh processes against the yardstick's, the Windows build's
    # against the yardstick built for Windows under Wine where Wine and the cross compiler are there,
    # the start against a plain Qt form, and a key press to the changed picture against two Qt peers.
    ./build-bench/sierpinski_bench --benchmark_min_time=0.1 --benchmark_repetitions=9 \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        --benchmark_out=build-bench/bench.json --benchmark_out_format=json "${@:2}"
    status=0
    python3 bench/ratios.py build-bench/bench.json || status=$?
    # The stored layout and the ones scaled by 20, 26 and 39 over 13, the triangle scaled with its picture.
    for text_height in 13 20 26 39; do
        python3 bench/fresh.py build-bench 31 "$text_height" || status=$?
    done
    if command -v wine >/dev/null && command -v i686-w64-mingw32-g++ >/dev/null; then
        cmake -S . -B build-win32-bench -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake \
            -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSIERPINSKI_BENCH=ON
        cmake --build build-win32-bench --target sierpinski_timing
        python3 bench/windows.py build-win32-bench/sierpinski_timing.exe || status=$?
    else
        echo "bench: no Wine or no MinGW-w64 cross compiler; the Windows build is not timed"
    fi
    bench/start.sh build-bench || status=$?
    bench/latency.sh build-bench || status=$?
    exit $status
    ;;
*)
    echo "usage: $0 run|check|test|bench|windows|release" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the checkout's last commit twice, in two clones in folders of different names, as the README
# builds it with nothing set by the caller, and compares what comes out byte for byte: with "deb" the
# Debian package, with "exe TARGET" the Windows program built by TARGET's MinGW-w64 compiler
# (cmake/TARGET.cmake), which must also be stripped.
set -euo pipefail
source_tree=$1
what=$2
target=${3:-i686-w64-mingw32}

source "$(dirname "$0")/Harness.sh"

commit=$(last_commit "$source_tree" built) || exit 0

# build TREE: clones the commit into TREE and builds there what is compared; prints its path.
build() {
    local tree=$1
    git clone -q --no-hardlinks "$source_tree" "$tree"
    git -C "$tree" checkout -q "$commit"
    cd "$tree"
    case "$what" in
    deb)
        env -u SOURCE_DATE_EPOCH cmake -S . -B build-run -G Ninja -DBUILD_TESTING=OFF
        env -u SOURCE_DATE_EPOCH cmake --build build-run
        (cd build-run && env -u SOURCE_DATE_EPOCH cpack -G DEB)
        ls "$tree"/build-run/sierpinski_*.deb >"$tree.result"
        ;;
    exe)
        env -u SOURCE_DATE_EPOCH cmake -S . -B build-win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/$target.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
        env -u SOURCE_DATE_EPOCH cmake --build build-win32 --target sierpinski
        echo "$tree/build-win32/sierpinski.exe" >"$tree.result"
        ;;
    esac
}
mkdir -p "$work/one" "$work/the other place"
build "$work/one/sierpinski" >"$work/one.log" 2>&1 &
first=$!
build "$work/the other place/tree" >"$work/other.log" 2>&1 &
second=$!
wait "$first" || fail "the first build failed: $(tail -n 20 "$work/one.log")"
wait "$second" || fail "the second build failed: $(tail -n 20 "$work/other.log")"
one=$(cat "$work/one/sierpinski.result")
other=$(cat "$work/the other place/tree.result")
cmp "$one" "$other" || fail "the two builds' $(basename "$one") differ"
if [ "$what" = exe ]; then
    symbols=$("$target-nm" "$one" 2>&1 || true)
    grep -q "no symbols" <<<"$symbols" || fail "sierpinski.exe is not stripped: $(head -n 3 <<<"$symbols")"
fi
echo "ok: commit $commit built twice gives one $(basename "$one"), sha256 $(sha256sum "$one" | cut -d' ' -f1)"

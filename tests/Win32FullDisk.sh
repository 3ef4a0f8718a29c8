#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build's save onto a full disk: in mounts of its own, a tmpfs of 8 KiB holding an earlier
# file and filled up, which Wine, in a prefix of its own whose server sees the mount, shows as a folder
# of drive Z:. Needs root to mount (77, skipped, without).
# Usage: Win32FullDisk.sh WIN32_WINDOW_TESTS.exe WINE_RUNNER
set -euo pipefail
[ "$(id -u)" = 0 ] || { echo "SKIP: needs root to mount a small file system"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" SIERPINSKI_FULL_FOLDER="Z:${work//\//\\}\\full"
unshare --mount --propagation private bash -c '
    set -euo pipefail
    mkdir "$1/full"
    mount -t tmpfs -o size=8k tmpfs "$1/full"
    trap "wineserver -k 2>/dev/null || true; umount -l \"$1/full\"" EXIT
    printf earlier >"$1/full/earlier.png"
    dd if=/dev/zero of="$1/full/filler" bs=512 2>/dev/null || true
    xvfb-run --auto-servernum "$3" "$2" --gtest_brief=1 \
        --gtest_filter=Win32Window.AFullDiskGivesItsReasonAndKeepsTheEarlierFile
' full-disk "$work" "$1" "$2"

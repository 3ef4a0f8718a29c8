#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the icon's PNG sizes and the Windows icon from sierpinski.svg with ImageMagick. The results
# are kept in the repository, so that building needs no SVG renderer. The Windows icon has the sizes
# Windows shows at 100 %, 125 %, 150 % and 200 % in title bars, task bars and Explorer; 128 pixels is
# for the desktops of Linux, which with 16, 22, 24, 32, 48, 64 and 256 go into the hicolor theme.
set -euo pipefail
cd "$(dirname "$0")"
sizes=(16 20 22 24 32 40 48 64 128 256)
windows_sizes=(16 20 24 32 40 48 64 256)
for size in "${sizes[@]}"; do
    convert -background none -density $((96 * size / 128)) ../sierpinski.svg -resize "${size}x${size}!" -strip \
        "PNG32:sierpinski-$size.png"
done
convert $(printf "sierpinski-%s.png " "${windows_sizes[@]}") sierpinski.ico

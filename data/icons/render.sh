#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the icon's PNG sizes and the Windows icon from sierpinski.svg with ImageMagick. The results
# are kept in the repository, so that building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    convert -background none -density $((96 * size / 128)) ../sierpinski.svg -resize "${size}x${size}!" -strip \
        "PNG32:sierpinski-$size.png"
done
convert $(printf "sierpinski-%s.png " "${sizes[@]}") sierpinski.ico

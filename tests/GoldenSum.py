# SPDX-License-Identifier: MIT
"""Checks a picture of the stored size against the golden row of a spin box text's depth.

  GoldenSum.py TEXT IMAGE.ppm

Exits 0 where the binary PPM image has the CRC-32 that tests/GoldenPictures.h gives that depth;
otherwise says what it has. A text that is no integer in the 32-bit range stands for depth 0.
"""
import os
import re
import sys
import zlib


def golden_rows():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "GoldenPictures.h")
    rows = [(int(depth), int(crc, 16)) for depth, _, crc in
            re.findall(r"\{(\d+), (\d+), 0x([0-9a-f]{8})\}", open(path).read())]
    if not rows:
        sys.exit("no golden rows in " + path)
    return rows


def depth_of(text):
    if not re.fullmatch(r"[+-]?[0-9]+", text):
        return 0
    value = int(text)
    return value if -2**31 <= value < 2**31 else 0


def pixels_of(path):
    fields = open(path, "rb").read().split(maxsplit=4)
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(path + " is no 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), fields[4]


def main(text, path):
    width, height, pixels = pixels_of(path)
    depth = depth_of(text)
    rows = golden_rows()
    # Depth 0 and below draw the empty picture, depths past the table the deepest row's.
    golden = dict(rows).get(depth, rows[0][1] if depth <= 0 else rows[-1][1])
    crc = zlib.crc32(pixels[:width * height * 3])
    if (width, height) != (653, 555) or crc != golden:
        sys.exit("%dx%d with CRC-32 %08x, the golden picture of depth %d has %08x" % (width, height, crc, depth, golden))


if __name__ == "__main__":
    main(*sys.argv[1:])

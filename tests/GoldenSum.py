# SPDX-License-Identifier: MIT
"""Checks a picture against the golden row of a spin box text's depth for the picture's size.

  GoldenSum.py TEXT IMAGE.ppm
  GoldenSum.py --sizes

Exits 0 where the binary PPM image has the CRC-32 that tests/GoldenPictures.h gives that depth at
its size, the stored one's or a scaled layout's; otherwise, or for a size with no golden sums, says
what it has. --sizes prints the sizes that have golden sums, one WIDTHxHEIGHT a line. A text that is no integer in the 32-bit range stands for depth 0.
"""
import os
import re
import sys
import zlib


ROW = r"\{(\d+), (\d+), 0x([0-9a-f]{8})\}"


def golden_tables():
    """The golden rows, (depth, crc) in depth order, of each picture size that has them."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "GoldenPictures.h")
    text = open(path).read()
    tables = {}
    stored = re.search(r"PictureSums, \d+> Pictures \{\{(.*?)\}\};", text, re.S)
    if stored:
        tables[(653, 555)] = stored.group(1)
    for width, height, rows in re.findall(r"ScaledSums \w+ \{\d+, (\d+), (\d+), \d+,\s*\{\{(.*?)\}\}\};", text, re.S):
        tables[(int(width), int(height))] = rows
    tables = {size: [(int(depth), int(crc, 16)) for depth, _, crc in re.findall(ROW, rows)]
              for size, rows in tables.items()}
    if len(tables) != 3 or not all(tables.values()):
        sys.exit("not the three tables of golden rows in " + path)
    return tables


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
    rows = golden_tables().get((width, height))
    if not rows:
        sys.exit("no golden sums for a %dx%d picture" % (width, height))
    # Depth 0 and below draw the empty picture, depths past the table the deepest row's.
    golden = dict(rows).get(depth, rows[0][1] if depth <= 0 else rows[-1][1])
    crc = zlib.crc32(pixels[:width * height * 3])
    if crc != golden:
        sys.exit("%dx%d with CRC-32 %08x, the golden picture of depth %d has %08x" % (width, height, crc, depth, golden))


if __name__ == "__main__":
    if sys.argv[1:] == ["--sizes"]:
        print("\n".join("%dx%d" % size for size in golden_tables()))
    else:
        main(*sys.argv[1:])

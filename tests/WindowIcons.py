# SPDX-License-Identifier: MIT
"""Writes each square icon of a window's _NET_WM_ICON as a PAM file named by its size.

  WindowIcons.py ICON.txt FOLDER

ICON.txt is what `xprop -notype 32c _NET_WM_ICON` prints: after the "=", for each icon its width, its
height and then its pixels, one ARGB number each, row by row.
"""
import sys


def icons(values):
    while len(values) > 2:
        width, height, rest = values[0], values[1], values[2:]
        yield width, height, rest[: width * height]
        values = rest[width * height :]


def pam(width, height, argb_pixels):
    header = "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" % (width, height)
    pixels = bytearray()
    for argb in argb_pixels:
        pixels += bytes(((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, (argb >> 24) & 255))
    return header.encode() + pixels


def main(text_file, folder):
    text = open(text_file).read().partition("=")[2]
    values = [int(v) for v in text.replace(",", " ").split()]
    for width, height, pixels in icons(values):
        if width == height:
            open("%s/%d.pam" % (folder, width), "wb").write(pam(width, height, pixels))


if __name__ == "__main__":
    main(*sys.argv[1:3])

# SPDX-License-Identifier: MIT
"""Finds the program's picture in a screenshot by its frame.

  PictureFrame.py IMAGE.ppm WIDTHxHEIGHT [X Y]

Prints "X Y WIDTH HEIGHT" of the picture whose top-left corner is at X, Y, or of the first one found,
and fails if there is none at least WIDTHxHEIGHT, the stored picture's size. A picture's frame runs
black along its top row and left column, with no black just left of the top row and white just
inside the corner.
"""
import sys

BLACK = b"\0\0\0"
WHITE = b"\xff\xff\xff"


class Screenshot:
    def __init__(self, path):
        fields = open(path, "rb").read().split(maxsplit=4)
        self.width, self.height, self.pixels = int(fields[1]), int(fields[2]), fields[4]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return b""
        start = (y * self.width + x) * 3
        return self.pixels[start : start + 3]

    def frame(self, x, y):
        """The frame's width and height from its top-left corner at x, y; 0, 0 where there is none."""
        if self.pixel(x + 1, y + 1) != WHITE:
            return 0, 0
        right = x
        while self.pixel(right, y) == BLACK:
            right += 1
        bottom = y
        while self.pixel(x, bottom) == BLACK:
            bottom += 1
        return right - x, bottom - y

    def first_frame(self, least_width, least_height):
        """The first corner, row by row, with a black top row of least_width that starts no longer one."""
        row_bytes, top = self.width * 3, BLACK * least_width
        for y in range(self.height):
            row = self.pixels[y * row_bytes : (y + 1) * row_bytes]
            x = row.find(top)
            while x >= 0 and (x % 3 or (x and row[x - 3 : x] == BLACK)):
                x = row.find(top, x + 1)
            if x >= 0:
                width, height = self.frame(x // 3, y)
                if height >= least_height:
                    return x // 3, y, width, height
        return None


def main(arguments):
    screenshot = Screenshot(arguments[0])
    least_width, least_height = (int(n) for n in arguments[1].split("x"))
    if len(arguments) == 4:
        x, y = int(arguments[2]), int(arguments[3])
        width, height = screenshot.frame(x, y)
        found = (x, y, width, height) if width >= least_width and height >= least_height else None
    else:
        found = screenshot.first_frame(least_width, least_height)
    if found is None:
        return 1
    print(*found)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

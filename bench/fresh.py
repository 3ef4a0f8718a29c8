#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times first drawings as a user meets them: each in a fresh process of sierpinski_timing, which makes
the form as the program does, draws the activation's depth 1 and then times one drawing at the depth,
by the handler or, in a process of its own, by the plain recursion. Runs the two in turn, the first of
a pair taking turns, at every depth in a random order each round; prints the medians and their ratios
and exits 1 where the handler's first drawing takes longer than the plain recursion's at a depth. With
TEXT_HEIGHT, the form is laid out for a screen whose text is that many pixels high, the stored layout's
13 scaled by it, and both draw the scaled triangle on the scaled picture.

bench/fresh.py BUILD_DIRECTORY [ROUNDS [TEXT_HEIGHT]]"""
import random
import statistics
import subprocess
import sys

DEPTHS = list(range(1, 15)) + [2147483647]
# The plain recursion at the largest depth would take years; the deepest one timed is its floor.
PLAIN_FLOOR = 14


def first_drawing(timing, depth, drawer, text_height):
    out = subprocess.run([timing, "first", str(depth), drawer, str(text_height)], check=True, capture_output=True,
                         text=True)
    return float(out.stdout)


def main(build, rounds, text_height):
    timing = f"{build}/sierpinski_timing"
    times = {(depth, drawer): [] for depth in DEPTHS for drawer in ("handler", "plain")}
    shuffle = random.Random(27)
    for round_ in range(rounds):
        for depth in shuffle.sample(DEPTHS, len(DEPTHS)):
            plain_depth = min(depth, PLAIN_FLOOR)
            pair = [("handler", depth), ("plain", plain_depth)]
            if round_ % 2:
                pair.reverse()
            for drawer, at in pair:
                if drawer == "plain" and at != depth:
                    continue
                times[(at, drawer)].append(first_drawing(timing, at, drawer, text_height))
    median = {key: statistics.median(values) for key, values in times.items() if values}
    missed = 0
    print(f"first drawings in fresh processes at text height {text_height}, medians of {rounds}, in µs")
    print(f"{'depth':>10} {'handler':>10} {'plain':>10} {'ratio':>7}  bound")
    for depth in DEPTHS:
        plain = median[(min(depth, PLAIN_FLOOR), "plain")]
        ratio = median[(depth, "handler")] / plain
        met = ratio <= 1.0
        missed += not met
        print(f"{depth:>10} {median[(depth, 'handler')]:10.1f} {plain:10.1f} {ratio:7.3f}  <= 1.0  "
              f"{'met' if met else 'MISSED'}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 21,
                  int(sys.argv[3]) if len(sys.argv) > 3 else 13))

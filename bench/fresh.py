#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times first drawings as a user meets them: each in a fresh process of sierpinski_timing, which makes
the form as the program does, draws the activation's depth 1 and then times one drawing at the depth,
by the handler or, in a process of its own, by the yardstick (bench/PlainRecursion.h). Each round runs
every depth's pair, the first of a pair taking turns, and the floor (a memset and a memcpy of the
picture, in a process of its own), in a random order; the bounds are held on the medians:

- at every depth, the handler's first drawing takes at most the yardstick's;
- from the settled level on (the first level whose triangles are the next level's), at most half the
  yardstick's and at most four times the floor;
- no depth past the settled level takes longer than the settled level itself, beyond a fifth for
  noise: both draw the same picture, yet on the busy machine the medians of 31 fresh processes at
  depths past it spread up to 9 % over the settled level's; the settled level is timed three times a
  round, so that its median, which every depth past it is held to, is the steadier one. A slower way
  to draw past the settled level, as found before, cost many times more.

With TEXT_HEIGHT, the form is laid out for a screen whose text is that many pixels high, the stored
layout's 13 scaled by it, and both draw the scaled triangle on the scaled picture.

bench/fresh.py BUILD_DIRECTORY [ROUNDS [TEXT_HEIGHT]]"""
import random
import statistics
import subprocess
import sys

DEPTHS = list(range(1, 31)) + [2147483647]
STORED_TRIANGLE = (5, 5, 325, 554, 645, 5)
PAST_SETTLED_NOISE = 0.20
SETTLED_TIMES_A_ROUND = 3


def midpoint(u, v):
    """Half the sum, a half going to the even integer."""
    total = u + v
    below = total >> 1
    return below + (total & below & 1)


def settled_level(text_height):
    """The first level of the form's triangle at this text height whose triangles are the next's."""
    outer = tuple((2 * v * text_height + 13) // 26 for v in STORED_TRIANGLE)
    level, number = {outer}, 1
    while True:
        following = set()
        for x1, y1, x2, y2, x3, y3 in level:
            ax, ay = midpoint(x1, x2), midpoint(y1, y2)
            bx, by = midpoint(x2, x3), midpoint(y2, y3)
            cx, cy = midpoint(x1, x3), midpoint(y1, y3)
            following.update({(x1, y1, ax, ay, cx, cy), (ax, ay, x2, y2, bx, by), (cx, cy, bx, by, x3, y3)})
        if following == level:
            return number
        level, number = following, number + 1


def microseconds(command):
    return float(subprocess.run(command, check=True, capture_output=True, text=True).stdout)


def measure(timing, rounds, text_height, runner=(), depths=DEPTHS, times_a_round=None, timed=microseconds):
    """Medians of first drawings in fresh processes: {(depth, drawer): µs} and the floor's. A depth in
    times_a_round is timed that many times each round; timed runs one process and reads its figure."""
    times = {(depth, drawer): [] for depth in depths for drawer in ("handler", "plain")}
    floors = []
    shuffle = random.Random(27)
    runs = [None] + [depth for depth in depths for _ in range((times_a_round or {}).get(depth, 1))]
    for round_ in range(rounds):
        for depth in shuffle.sample(runs, len(runs)):
            if depth is None:
                floors.append(timed([*runner, timing, "floor", str(text_height)]))
                continue
            pair = ["handler", "plain"] if round_ % 2 else ["plain", "handler"]
            for drawer in pair:
                times[(depth, drawer)].append(
                    timed([*runner, timing, "first", str(depth), drawer, str(text_height)]))
    return {key: statistics.median(values) for key, values in times.items()}, statistics.median(floors)


def main(build, rounds, text_height):
    settled = settled_level(text_height)
    median, floor = measure(f"{build}/sierpinski_timing", rounds, text_height,
                            times_a_round={settled: SETTLED_TIMES_A_ROUND})
    at_settled = median[(settled, "handler")]
    missed = 0
    print(f"first drawings in fresh processes at text height {text_height}, medians of {rounds}, in µs; "
          f"settled level {settled}; floor (memset + memcpy) {floor:.1f}")
    print(f"{'depth':>10} {'handler':>10} {'yardstick':>10} {'ratio':>7}  bounds")
    for depth in DEPTHS:
        handler = median[(depth, "handler")]
        plain = median[(depth, "plain")]
        checks = [(f"/ yardstick {handler / plain:.3f} <= 1.0", handler <= plain)]
        if depth >= settled:
            checks.append((f"/ yardstick <= 0.5", handler <= 0.5 * plain))
            checks.append((f"/ floor {handler / floor:.2f} <= 4", handler <= 4 * floor))
        if depth > settled:
            checks.append((f"/ settled {handler / at_settled:.3f} <= {1 + PAST_SETTLED_NOISE}",
                           handler <= (1 + PAST_SETTLED_NOISE) * at_settled))
        missed += sum(not met for _, met in checks)
        print(f"{depth:>10} {handler:10.1f} {plain:10.1f} {handler / plain:7.3f}  "
              + ", ".join(f"{label} {'met' if met else 'MISSED'}" for label, met in checks))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 21,
                  int(sys.argv[3]) if len(sys.argv) > 3 else 13))

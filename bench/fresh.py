#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times first drawings as a user meets them: each in a fresh process of sierpinski_timing, which makes
the form as the program does, draws the activation's depth 1 and then times one drawing at the depth,
by the handler or, in a process of its own, by the yardstick (bench/PlainRecursion.h). The shared
machine's load changes within seconds, so each bound that compares two drawings is held on the median
of ratios of pairs run one right after the other, which leaves out a spell of load that falls on both:
each round runs, in a random order, the floor (a memset and a memcpy of the picture, in a process of
its own) and every depth's yardstick and handler back to back, and for a depth past the settled level
(the first level whose triangles are the next level's) a drawing of the settled level right after its
handler, the order of each round the other way round from the last one's. Held:

- at every depth, the handler's first drawing takes at most the yardstick's (median of the pairs);
- from the settled level on, at most half the yardstick's (median of the pairs) and at most four
  times the floor (medians of each);
- no depth past the settled level takes longer than the settled level drawn beside it (median of the
  pairs), beyond a fifth for noise: both draw the same picture by the same instructions, yet each
  process's time varies by itself more than with its neighbour's, so that the medians of 31 pairs
  still spread some per cent either side of 1 over the 72 depths past it of the four text heights. A
  slower way to draw past the settled level, as found before, cost many times more.

With TEXT_HEIGHT, the form is laid out for a screen whose text is that many pixels high, the stored
layout's 13 scaled by it, and both draw the scaled triangle on the scaled picture.

bench/fresh.py BUILD_DIRECTORY [ROUNDS [TEXT_HEIGHT]]"""
import random
import statistics
import subprocess
import sys
import tempfile

DEPTHS = list(range(1, 31)) + [2147483647]
STORED_TRIANGLE = (5, 5, 325, 554, 645, 5)
PAST_SETTLED_NOISE = 0.20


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
    """The figure one timed process writes, read through a file, so that reading it waits for that
    process alone and not for any it leaves running (as Wine's services are)."""
    with tempfile.TemporaryFile(mode="w+") as out:
        subprocess.run(command, check=True, stdin=subprocess.DEVNULL, stdout=out)
        out.seek(0)
        return float(out.read())


def timings(timing, rounds, text_height, runner=(), depths=DEPTHS, settled=None):
    """First drawings in fresh processes, one a round in round order: {(depth, drawer): [µs]}, drawer
    "handler", "plain" or, for a depth past settled where that is given, "settled" for the settled
    level drawn by the handler right after it; and the floor's [µs]."""
    times = {(depth, drawer): [] for depth in depths for drawer in ("handler", "plain")}
    times.update({(depth, "settled"): [] for depth in depths if settled is not None and depth > settled})
    floors = []
    shuffle = random.Random(27)
    runs = [None] + list(depths)
    for round_ in range(rounds):
        for depth in shuffle.sample(runs, len(runs)):
            if depth is None:
                floors.append(microseconds([*runner, timing, "floor", str(text_height)]))
                continue
            drawings = [(depth, "plain"), (depth, "handler")]
            if (depth, "settled") in times:
                drawings.append((depth, "settled"))
            for key in drawings if round_ % 2 else reversed(drawings):
                drawn = settled if key[1] == "settled" else depth
                drawer = "plain" if key[1] == "plain" else "handler"
                times[key].append(
                    microseconds([*runner, timing, "first", str(drawn), drawer, str(text_height)]))
    return times, floors


def paired(over, under):
    """The median of the ratios of drawings timed one right after the other."""
    return statistics.median(a / b for a, b in zip(over, under, strict=True))


def main(build, rounds, text_height):
    settled = settled_level(text_height)
    times, floors = timings(f"{build}/sierpinski_timing", rounds, text_height, settled=settled)
    floor = statistics.median(floors)
    missed = 0
    print(f"first drawings in fresh processes at text height {text_height}, medians of {rounds}, in µs, and "
          f"medians of the pairs' ratios; settled level {settled}; floor (memset + memcpy) {floor:.1f}")
    print(f"{'depth':>10} {'handler':>10} {'yardstick':>10} {'ratio':>7}  bounds")
    for depth in DEPTHS:
        handler = statistics.median(times[(depth, "handler")])
        plain = statistics.median(times[(depth, "plain")])
        to_plain = paired(times[(depth, "handler")], times[(depth, "plain")])
        checks = [(f"/ yardstick {to_plain:.3f} <= 1.0", to_plain <= 1.0)]
        if depth >= settled:
            checks.append(("/ yardstick <= 0.5", to_plain <= 0.5))
            checks.append((f"/ floor {handler / floor:.2f} <= 4", handler <= 4 * floor))
        if depth > settled:
            to_settled = paired(times[(depth, "handler")], times[(depth, "settled")])
            checks.append((f"/ settled {to_settled:.3f} <= {1 + PAST_SETTLED_NOISE}",
                           to_settled <= 1 + PAST_SETTLED_NOISE))
        missed += sum(not met for _, met in checks)
        print(f"{depth:>10} {handler:10.1f} {plain:10.1f} {to_plain:7.3f}  "
              + ", ".join(f"{label} {'met' if met else 'MISSED'}" for label, met in checks))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 21,
                  int(sys.argv[3]) if len(sys.argv) > 3 else 13))

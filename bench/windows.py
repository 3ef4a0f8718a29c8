#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Holds the Windows build's first drawings under Wine to the yardstick built for Windows and run under
Wine: sierpinski_timing.exe in fresh processes (cmake/wine-run.sh), as bench/fresh.py times the Linux
build, at the stored layout and at twice it (text height 26); exits 1 where the handler's
median at a depth is over the yardstick's.

bench/windows.py WINDOWS_TIMING_EXE [ROUNDS]"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fresh  # noqa: E402

TEXT_HEIGHTS = (13, 26)


def main(timing, rounds):
    # A prefix of the benchmark's own: its runs come one at a time, so they need not take turns with
    # the tests' runs in the shared prefixes, nor wait for each one's Wine server to end.
    os.environ.setdefault("WINEPREFIX", os.path.join(
        os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "sierpinski-wine-bench"))
    missed = 0
    for text_height in TEXT_HEIGHTS:
        median, _ = fresh.measure(timing, rounds, text_height, runner=("cmake/wine-run.sh",))
        print(f"Windows build under Wine, first drawings at text height {text_height}, medians of {rounds}, µs")
        print(f"{'depth':>10} {'handler':>10} {'yardstick':>10} {'ratio':>7}  bound")
        for depth in fresh.DEPTHS:
            handler, plain = median[(depth, "handler")], median[(depth, "plain")]
            met = handler <= plain
            missed += not met
            print(f"{depth:>10} {handler:10.1f} {plain:10.1f} {handler / plain:7.3f}  <= 1.0  "
                  f"{'met' if met else 'MISSED'}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 11))

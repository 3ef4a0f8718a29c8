#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Holds the Windows build's first drawings under Wine to the yardstick built for Windows and run under
Wine: sierpinski_timing.exe in fresh processes (cmake/wine-run.sh), as bench/fresh.py times the Linux
build, at the stored layout and at twice it (text height 26); exits 1 where, at a depth, the median
of the ratios of a handler's drawing to the yardstick's timed right beside it is over 1.

Every timed process is a fresh one, but the Wine server of the benchmark's prefix and the services it
starts are kept running for the whole run, as a user's Windows session keeps them: a process that
started its own server and services would be timed for the start of a Windows session rather than
of the program.

bench/windows.py WINDOWS_TIMING_EXE [ROUNDS]"""
import contextlib
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fresh  # noqa: E402

TEXT_HEIGHTS = (13, 26)
SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WINE_RUN = (os.path.join(SOURCE, "cmake", "wine-run.sh"),)


def detached(command):
    """Runs a command in a session of its own with no pipe of ours: what Wine starts from it (its server,
    its services) outlives it, and would hold a pipe open after the command has ended."""
    subprocess.run(command, check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, start_new_session=True)


@contextlib.contextmanager
def warm_server(timing):
    """A Wine server of the prefix kept running, with the services that its first process starts."""
    # The first run makes the prefix if it is not there; its server ends on its own a little after it.
    detached([*WINE_RUN, timing, "floor"])
    detached(["wineserver", "--wait"])
    try:
        detached(["wineserver", "--persistent"])
        detached([*WINE_RUN, timing, "first", "1", "handler"])
        yield
    finally:
        subprocess.run(["wineserver", "--kill"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, start_new_session=True)


def main(timing, rounds):
    # A prefix of the benchmark's own: its runs come one at a time, so they need not take turns with
    # the tests' runs in the shared prefixes, and its server may be kept running.
    os.environ.setdefault("WINEPREFIX", os.path.join(
        os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "sierpinski-wine-bench"))
    missed = 0
    with warm_server(timing):
        measured = {text_height: fresh.timings(timing, rounds, text_height, runner=WINE_RUN)[0]
                    for text_height in TEXT_HEIGHTS}
    for text_height, times in measured.items():
        print(f"Windows build under Wine, first drawings at text height {text_height}, "
              f"medians of {rounds}, µs, and medians of the pairs' ratios")
        print(f"{'depth':>10} {'handler':>10} {'yardstick':>10} {'ratio':>7}  bound")
        for depth in fresh.DEPTHS:
            handler, plain = times[(depth, "handler")], times[(depth, "plain")]
            ratio = fresh.paired(handler, plain)
            met = ratio <= 1.0
            missed += not met
            print(f"{depth:>10} {statistics.median(handler):10.1f} {statistics.median(plain):10.1f} "
                  f"{ratio:7.3f}  <= 1.0  {'met' if met else 'MISSED'}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 31))

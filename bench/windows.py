#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs sierpinski_timing's Linux build and its Windows build under Wine in turn, three times, and
prints each row's medians and the Windows build's over the Linux build's; exits 1 where one is over 1.3.

bench/windows.py LINUX_TIMING WINDOWS_TIMING_EXE"""
import statistics
import subprocess
import sys

BOUND = 1.3


def rows(command):
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return {line.rsplit(None, 1)[0]: float(line.rsplit(None, 1)[1]) for line in out.splitlines() if line.strip()}


def main(linux, windows):
    runs = {"Linux": [], "Windows": []}
    for _ in range(3):
        runs["Linux"].append(rows([linux]))
        runs["Windows"].append(rows(["cmake/wine-run.sh", windows]))
    names = list(runs["Linux"][0])
    missed = 0
    print(f"{'sierpinski_timing, medians of 3 runs, µs':40} {'Linux':>9} {'Windows':>9} {'ratio':>7}  bound")
    for name in names:
        linux_time = statistics.median(run[name] for run in runs["Linux"])
        windows_time = statistics.median(run[name] for run in runs["Windows"])
        ratio = windows_time / linux_time
        met = ratio <= BOUND
        missed += not met
        print(f"{name:40} {linux_time:9.1f} {windows_time:9.1f} {ratio:7.3f}  <= {BOUND}  {'met' if met else 'MISSED'}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))

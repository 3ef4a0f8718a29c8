#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the benchmark's JSON output (with repetitions, medians reported) and prints every ratio the
drawing must meet, each with its bound; exits 1 if any is missed."""
import json
import sys


def main(path):
    with open(path) as f:
        report = json.load(f)
    median = {}
    counters = {}
    for b in report["benchmarks"]:
        name = b["run_name"] if "run_name" in b else b["name"]
        if b.get("aggregate_name", "median") == "median":
            median[name] = b["real_time"]
            counters[name] = b
    rows = []

    def check(label, value, bound):
        rows.append((label, value, bound, value <= bound))

    for clear in ("BM_Clear", "BM_ClearWhole"):
        check(f"{clear} / BM_MemoryFloorFill", median[clear] / median["BM_MemoryFloorFill"], 1.5)
    for name in sorted((n for n in median if n.startswith("BM_Redraw/")), key=lambda n: int(n.split("/")[1])):
        check(f"{name} / BM_MemoryFloorCopy", median[name] / median["BM_MemoryFloorCopy"], 1.3)
    for depth in range(1, 15):
        first, plain = f"BM_FirstRedraw/{depth}", f"BM_LiteralRecursion/{depth}"
        if first in median and plain in median:
            check(f"{first} / {plain}", median[first] / median[plain], 1.0)
    # The plain recursion at the largest depth would take years; the deepest one timed is its floor.
    check("BM_FirstRedraw/2147483647 / BM_LiteralRecursion/14",
          median["BM_FirstRedraw/2147483647"] / median["BM_LiteralRecursion/14"], 1.0)
    memory = [b for n, b in counters.items() if n.startswith("BM_CacheMemory")]
    if memory:
        check("caches after any depths, MB", memory[0]["most_MB"], 8.0)
    for label, value, bound, met in rows:
        print(f"{label:52} {value:8.3f}  <= {bound:<4}  {'met' if met else 'MISSED'}")
    return 0 if all(met for *_, met in rows) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

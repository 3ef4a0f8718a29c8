#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the benchmark's JSON output (with repetitions, medians reported) and prints every ratio the
clearing, the redraws and the caches must meet, each with its bound; exits 1 if any is missed. The first
drawings are timed in fresh processes, by bench/fresh.py."""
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
    # A scaled layout's redraws against the copy of its own picture: BM_RedrawScaled/TEXT_HEIGHT/DEPTH.
    scaled = [n.split("/") for n in median if n.startswith("BM_RedrawScaled/")]
    for _, height, depth in sorted(scaled, key=lambda parts: (int(parts[1]), int(parts[2]))):
        floor = median[f"BM_MemoryFloorCopyScaled/{height}"]
        name = f"BM_RedrawScaled/{height}/{depth}"
        check(f"{name} / BM_MemoryFloorCopyScaled/{height}", median[name] / floor, 1.3)
    memory = [b for n, b in counters.items() if n.startswith("BM_CacheMemory")]
    if memory:
        check("caches after any depths, MB", memory[0]["most_MB"], 8.0)
    for label, value, bound, met in rows:
        print(f"{label:52} {value:8.3f}  <= {bound:<4}  {'met' if met else 'MISSED'}")
    return 0 if all(met for *_, met in rows) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

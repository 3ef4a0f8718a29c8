# SPDX-License-Identifier: MIT
"""Checks the include graph of the layers: gdi/, then vcl/, then the back ends vcl/qt/ and vcl/win32/,
then src/. A file may include its own layer's files and the layers' below it, never one above nor the
other back end; and no class's files (X.h with X.cpp) include, directly or not, a file that includes
them back. Quoted includes are found as the compiler finds them: beside the including file first,
then from the repository's root, src/ and tests/.

  Layers.py ROOT
"""
import os
import re
import sys

LAYERS = ["gdi", "vcl", "vcl/qt", "vcl/win32", "src"]
# What each layer may include.
BELOW = {
    "gdi": {"gdi"},
    "vcl": {"vcl", "gdi"},
    "vcl/qt": {"vcl/qt", "vcl", "gdi"},
    "vcl/win32": {"vcl/win32", "vcl", "gdi"},
    "src": {"src", "vcl", "gdi"},
}
# Includes that run back up today, each from a class to one that stands above it; the list only
# shrinks, and an entry that no longer holds fails until it is taken off.
KNOWN_BACK_UP = set()
FOLDERS = LAYERS + ["tests", "bench", "fuzz"]
SEARCH = ["", "src", "tests"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    folder = os.path.dirname(path)
    return folder if folder in LAYERS else None


def sources(root):
    for folder in FOLDERS:
        directory = os.path.join(root, folder)
        if not os.path.isdir(directory):
            continue
        for name in sorted(os.listdir(directory)):
            if name.endswith((".h", ".cpp")):
                yield folder + "/" + name


def resolve(root, path, included):
    for base in [os.path.dirname(path)] + SEARCH:
        candidate = os.path.normpath(os.path.join(base, included))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as text:
        for included in INCLUDE.findall(text.read()):
            yield included, resolve(root, path, included)


def cycles(graph):
    """The strongly connected components of more than one node (Tarjan's algorithm, iteratively)."""
    index, low, on_stack, stack, found, counter = {}, {}, set(), [], [], [0]
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def main(root):
    faults = []
    graph = {}
    for path in sources(root):
        unit = os.path.splitext(path)[0]
        graph.setdefault(unit, set())
        layer = layer_of(path)
        for included, found in includes(root, path):
            if found is None:
                if layer is not None:
                    faults.append('%s includes "%s", which is nowhere' % (path, included))
                continue
            target = os.path.splitext(found)[0]
            if target != unit:
                graph[unit].add(target)
            if layer is not None and layer_of(found) not in BELOW[layer]:
                faults.append('%s (%s) includes "%s", which is %s' % (path, layer, included, os.path.dirname(found)))
    for edge in sorted(KNOWN_BACK_UP):
        if edge[1] in graph.get(edge[0], set()):
            graph[edge[0]].discard(edge[1])
        else:
            faults.append("%s no longer includes %s: take it off the known back-up includes" % edge)
    for component in cycles(graph):
        faults.append("these include each other: " + ", ".join(component))
    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        return 1
    print("ok: %d files of %d layers stand above all they include; %d known back-up includes left"
          % (sum(1 for _ in sources(root)), len(LAYERS), len(KNOWN_BACK_UP)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

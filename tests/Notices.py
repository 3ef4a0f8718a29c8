# SPDX-License-Identifier: MIT
"""Checks that THIRD-PARTY-NOTICES.txt of the Windows program stands alone. Takes NOTICE and the
folder of the licence texts it must hold in full (Debian's common-licenses); prints each fault and
exits 1 on any:
- a line names a path of a Unix system, which a Windows user has not got;
- a text it refers to is not in it: a licence named as "NAME" at the end of this file with no full
  text under that name, a full text that is not the licence's whole text, or a licence short name of
  a Debian copyright file with neither text nor a paragraph of its own;
- a text the runtime's licences require is left out: the GPL version 3, the GCC Runtime Library
  Exception, MinGW-w64's ZPL and the notices of winpthreads."""
import os
import re
import sys

SYSTEM_PATH = re.compile(r"(?<![\w.:/~-])/(?:usr|etc|lib|lib32|lib64|bin|sbin|opt|var|home|root|srv|tmp|share|proc)/")
REFERENCE = re.compile(r'"([A-Za-z0-9.+-]+)" at the end of this file')
RULE = "=" * 102
FULL_TEXT = re.compile(rf"^{RULE}\nFull text: (.+)\n{RULE}\n\n", re.M)
# What the runtime's licences ask to be passed on, each as words its text must have, in order.
REQUIRED = {
    "the GCC Runtime Library Exception": ["GCC RUNTIME LIBRARY EXCEPTION", "Version 3.1, 31 March 2009",
                                          "requirements of the license of GCC."],
    "MinGW-w64's ZPL 2.1": ["Upstream-Name: mingw-w64", "License: ZPL-2.1",
                            "Redistributions in binary form must reproduce the accompanying", "Disclaimer"],
    "winpthreads' notices": ["Files: mingw-w64-libraries/winpthreads/*", "License: expat\n Permission is hereby granted"],
}


def faults(notice, licences):
    found = []
    for number, line in enumerate(notice.splitlines(), 1):
        if SYSTEM_PATH.search(line) or "common-licenses" in line:
            found.append(f"line {number} names a path: {line.strip()}")

    # The full texts at the end, each the licence's own, whole.
    heads = list(FULL_TEXT.finditer(notice))
    texts = {}
    for index, head in enumerate(heads):
        end = heads[index + 1].start() if index + 1 < len(heads) else len(notice)
        texts[head.group(1)] = notice[head.end():end].strip("\n")
    for name, text in texts.items():
        path = os.path.join(licences, name)
        if not os.path.isfile(path):
            found.append(f"the full text {name} is no licence of {licences}")
        elif text != open(path, encoding="utf-8").read().strip("\n"):
            found.append(f"the full text {name} is not the licence's whole text")
    for name in sorted(set(REFERENCE.findall(notice)) - set(texts)):
        found.append(f'"{name}" is referred to, and its text is not at the end')
    if "GPL-3" not in texts:
        found.append("the GPL version 3, the runtime's licence, is not given in full")

    # Debian's machine-readable copyright file names each file's licence by a short name, whose text
    # is either under it or in a paragraph of its own.
    body = notice[:heads[0].start()] if heads else notice
    standalone = set(re.findall(r"^License: (.+)\n (?=\S)", body, re.M))
    for name in set(re.findall(r"^License: (.+)\n(?! )", body, re.M)):
        for part in re.split(r" and | or ", name):
            if part.strip() not in standalone and name not in standalone:
                found.append(f"the licence {part} is named and its text is not given")

    for what, words in REQUIRED.items():
        at = 0
        for word in words:
            at = notice.find(word, at)
            if at < 0:
                found.append(f"{what} is left out: no '{word}'")
                break
    return found


def main(path, licences):
    with open(path, "rb") as file:
        data = file.read()
    notice = data.decode("utf-8-sig").replace("\r\n", "\n")
    found = faults(notice, licences)
    for fault in found:
        print(f"THIRD-PARTY-NOTICES.txt: {fault}")
    return 1 if found else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: Notices.py NOTICE LICENCES_FOLDER")
    sys.exit(main(sys.argv[1], sys.argv[2]))

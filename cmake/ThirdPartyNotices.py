# SPDX-License-Identifier: MIT
"""Writes THIRD-PARTY-NOTICES.txt of the Windows program, which is linked statically with GCC's
runtime and MinGW-w64's: the copyright files of Debian's packages of them, whole, and after them the
full text of every licence they refer to. Debian's files name the licences by where a Debian system
keeps them; each such reference names instead the text at the end of this file, so that the notice
stands alone where no Debian system is. Takes LICENCES_FOLDER and, for each runtime, its title, its
package and its copyright file; writes the notice, its lines ended by LF, to standard output."""
import os
import re
import sys

RULE = "=" * 102
# A reference to a licence in Debian's folder, with the words around it that only make sense there:
# "On Debian systems, the complete text ... is in `/usr/share/common-licenses/GPL-3'", or "... can be
# found in the `/usr/share/common-licenses/LGPL-2' file".
REFERENCE = re.compile(r"(?:the(\s+))?`?/usr/share/common-licenses/([A-Za-z0-9+-]+(?:\.[0-9]+)*)'?(?: file)?")
ON_DEBIAN = re.compile(r"On Debian (?:GNU/Linux )?systems,? the")
# A path of a Unix system that a reader of the notice has not got.
SYSTEM_PATH = re.compile(r"(?<![\w.:/~-])/(?:usr|etc|lib|bin|sbin|opt|var|share)/")


def main(licences, runtimes):
    names = []

    def refer(match):
        # A name may be a link to a text of another name, as GPL is to GPL-3: the text is one.
        name = os.path.basename(os.path.realpath(os.path.join(licences, match.group(2))))
        if not os.path.isfile(os.path.join(licences, name)):
            sys.exit(f"no licence text {name} in {licences}")
        if name not in names:
            names.append(name)
        return f'{match.group(1) or ""}"{name}" at the end of this file'

    out = [
        "sierpinski.exe is linked statically with GCC's runtime (libgcc, libstdc++), which is under the GPL,",
        "version 3 or later, with the GCC Runtime Library Exception, and with MinGW-w64's runtime and its",
        "winpthreads, under the ZPL 2.1, the MIT licence and others. Their copyright notices and licences",
        "follow, as Debian's packages of them list them, and then the full text of each licence they name.",
    ]
    for title, package, path in runtimes:
        with open(path, encoding="utf-8") as file:
            text = file.read()
        text = REFERENCE.sub(refer, ON_DEBIAN.sub("The", text))
        out += ["", RULE, f"{title}: Debian's package {package}", RULE, "", text.rstrip("\n")]
    for name in names:
        with open(os.path.join(licences, name), encoding="utf-8") as file:
            text = file.read()
        out += ["", RULE, f"Full text: {name}", RULE, "", text.rstrip("\n")]
    notice = "\n".join(out) + "\n"
    left = [line for line in notice.splitlines() if SYSTEM_PATH.search(line) or "common-licenses" in line]
    if left:
        sys.exit("the notice still names a path: " + left[0])
    sys.stdout.write(notice)


if __name__ == "__main__":
    arguments = sys.argv[2:]
    if not arguments or len(arguments) % 3:
        sys.exit("usage: ThirdPartyNotices.py LICENCES_FOLDER [TITLE PACKAGE COPYRIGHT_FILE]...")
    main(sys.argv[1], [tuple(arguments[i:i + 3]) for i in range(0, len(arguments), 3)])

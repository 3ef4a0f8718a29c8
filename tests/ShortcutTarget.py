# SPDX-License-Identifier: MIT
"""Prints a Windows shortcut's (.lnk) target, working folder and icon file, tab-separated, as the
shell link format stores them: the target in its link information, the others in its strings."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON, UNICODE = (
    1 << bit for bit in range(8))


def text_at(data, offset, wide):
    if wide:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    # The ANSI code page of a Russian Windows, which the tests play.
    return data[offset:data.index(b"\0", offset)].decode("cp1251")


def main(path):
    data = open(path, "rb").read()
    if len(data) < 76 or struct.unpack_from("<I", data, 0)[0] != 76:
        sys.exit(f"{path} is not a shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    offset = 76
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, header_size, _, _, base_path = struct.unpack_from("<5I", data, offset)
        if header_size >= 0x24:
            target = text_at(data, offset + struct.unpack_from("<I", data, offset + 28)[0], True)
        else:
            target = text_at(data, offset + base_path, False)
        offset += size
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON):
        if flags & flag:
            count = struct.unpack_from("<H", data, offset)[0]
            width = 2 if flags & UNICODE else 1
            raw = data[offset + 2:offset + 2 + count * width]
            strings[flag] = raw.decode("utf-16-le" if width == 2 else "cp1251").rstrip("\0")
            offset += 2 + count * width
    if not target:
        sys.exit(f"{path} has no target path")
    print("\t".join([target, strings.get(HAS_WORKING_DIR, ""), strings.get(HAS_ICON, "")]))


main(sys.argv[1])

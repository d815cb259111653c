#!/usr/bin/env python3
"""Prints the target of a Windows shortcut (.lnk) as a Windows path, read from its list of shell
items: the drive, then each folder's and the file's long name (UTF-16, the last string of its
item), so that a name in any language comes out whole."""
import struct
import sys


def long_name(item: bytes) -> str:
    # The item ends with the offset of its extension block; the long name ends just before it.
    body = item[:-2]
    end = len(body) - 2
    if body[end:] != b"\0\0":
        raise ValueError("no long name in a shell item")
    start = end
    while start >= 2 and body[start - 2:start] != b"\0\0":
        start -= 2
    return body[start:end].decode("utf-16-le")


def target(data: bytes) -> str:
    if data[:4] != b"L\0\0\0":
        raise ValueError("not a shortcut")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    if not flags & 1:
        raise ValueError("the shortcut has no list of shell items")
    size = struct.unpack_from("<H", data, 0x4C)[0]
    pos, end = 0x4E, 0x4E + size
    parts = []
    while pos < end:
        length = struct.unpack_from("<H", data, pos)[0]
        if length == 0:
            break
        item = data[pos + 2:pos + length]
        kind = item[0] & 0x70
        if kind == 0x20:  # a drive: "C:\" in ASCII
            parts.append(item[1:4].decode("ascii").rstrip("\\"))
        elif kind == 0x30:  # a folder or a file
            parts.append(long_name(item))
        pos += length
    return "\\".join(parts)


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as shortcut:
        print(target(shortcut.read()))

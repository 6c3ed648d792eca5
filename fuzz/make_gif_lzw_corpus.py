#!/usr/bin/env python3
"""Writes the seeds of gif_lzw_fuzz (fuzz/corpus/gif_lzw/) from the GIF reader's seeds
(fuzz/corpus/gif/) and the reader's fixtures (tests/data/gif/): each picture's code stream, its minimum code size and sub-blocks as the
file holds them, after the line width in two bytes (little-endian, the width less one, as the
target reads it). Run from the project root."""
import os
import struct

SOURCES = ["fuzz/corpus/gif", "tests/data/gif"]
TARGET = "fuzz/corpus/gif_lzw"


def sub_blocks(data, at):
    """The end of the sub-blocks that start at at (after the terminator)."""
    while at < len(data):
        size = data[at]
        at += 1 + size
        if size == 0:
            break
    return min(at, len(data))


def code_streams(data):
    """(width, stream) of each picture of a GIF file, as far as the file holds them."""
    if len(data) < 13 or data[:3] != b"GIF":
        return
    at = 13
    if data[10] & 0x80:
        at += 3 << ((data[10] & 7) + 1)
    while at < len(data):
        block = data[at]
        if block == 0x21:  # an extension: its label, then sub-blocks
            at = sub_blocks(data, at + 2)
        elif block == 0x2C:  # an image descriptor
            if at + 10 > len(data):
                return
            width = struct.unpack_from("<H", data, at + 5)[0]
            flags = data[at + 9]
            at += 10
            if flags & 0x80:
                at += 3 << ((flags & 7) + 1)
            end = sub_blocks(data, at + 1)
            yield width, data[at:end]
            at = end
        else:
            return


def main():
    os.makedirs(TARGET, exist_ok=True)
    written = 0
    paths = [os.path.join(d, n) for d in SOURCES for n in sorted(os.listdir(d)) if n.endswith(".gif")]
    for path in paths:
        name = os.path.basename(path)
        with open(path, "rb") as f:
            data = f.read()
        for k, (width, stream) in enumerate(code_streams(data)):
            seed = struct.pack("<H", max(width, 1) - 1) + stream
            base = os.path.splitext(name)[0]
            with open(os.path.join(TARGET, f"{base}-{k}.lzw"), "wb") as out:
                out.write(seed)
            written += 1
    print(f"{written} seeds in {TARGET}")


if __name__ == "__main__":
    main()

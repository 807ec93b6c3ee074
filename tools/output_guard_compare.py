#!/usr/bin/env python3
"""Compares two captures of tools/output_guard.sh: every file byte for byte, PNG pictures
pixel for pixel. A screenshot whose only difference is a text caret (at most 2 pixels wide,
20 high: the caret blinks while the window is shot) counts as the same, and is named.

    output_guard_compare.py OLD_DIR NEW_DIR     exit 0 same, 1 different
"""
import os
import struct
import sys
import zlib


def png_pixels(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat = 8, b""
    width = height = channels = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (0, 2, 4, 6):
                raise ValueError(f"{path}: PNG of depth {depth}, colour type {colour} is not read here")
            channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            upper_left = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
                line[x] = (line[x] + predictor) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def png_difference(old, new):
    """None when the pictures are the same, else a description."""
    w1, h1, c1, rows1 = png_pixels(old)
    w2, h2, c2, rows2 = png_pixels(new)
    if (w1, h1, c1) != (w2, h2, c2):
        return f"size {w1}x{h1} against {w2}x{h2}"
    box = None
    for y, (a, b) in enumerate(zip(rows1, rows2)):
        if a == b:
            continue
        xs = [x // c1 for x in range(len(a)) if a[x] != b[x]]
        left, right = min(xs), max(xs)
        box = (left, y, right, y) if box is None else (
            min(box[0], left), box[1], max(box[2], right), y)
    if box is None:
        return None
    width, height = box[2] - box[0] + 1, box[3] - box[1] + 1
    if width <= 2 and height <= 20:
        return "caret"
    return f"pixels differ in x {box[0]}..{box[2]}, y {box[1]}..{box[3]}"


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    old, new = sys.argv[1:]
    before, after = files_under(old), files_under(new)
    different = 0
    for name in sorted(before - after):
        print(f"only in {old}: {name}")
        different += 1
    for name in sorted(after - before):
        print(f"only in {new}: {name}")
        different += 1
    for name in sorted(before & after):
        a, b = os.path.join(old, name), os.path.join(new, name)
        if open(a, "rb").read() == open(b, "rb").read():
            continue
        if name.endswith(".png"):
            difference = png_difference(a, b)
            if difference is None:
                continue
            if difference == "caret":
                print(f"same but for a text caret: {name}")
                continue
            print(f"different: {name}: {difference}")
        else:
            print(f"different: {name}")
        different += 1
    total = len(before | after)
    print(f"same: {total} files" if different == 0 else f"DIFFERENT: {different} of {total} files")
    return 1 if different else 0


if __name__ == "__main__":
    sys.exit(main())

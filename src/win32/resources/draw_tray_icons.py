#!/usr/bin/env python3
"""Draws the tray pictures, linked.ico and not_linked.ico: a "T" in a frame of the shape's darker
colour, at every size the tray asks for from 96 to 192 DPI, so that no size is a scaled copy.
Run it from anywhere after changing the drawing; the pictures are kept in the repository."""
import os
import struct

SIZES = [16, 20, 24, 32, 40, 48]
COLOURS = {  # name: (frame, inside), as RGB
    "linked": ((16, 64, 128), (32, 144, 240)),
    "not_linked": ((80, 80, 80), (160, 160, 160)),
}


def shape(size):
    """The T as rectangles (left, top, right, bottom) on a 32-unit grid, scaled to `size`, and the
    frame's width."""
    def at(units):
        return round(units * size / 32)
    bar = (at(5), at(5), at(27), at(11))
    stem = (at(13), at(10), at(19), at(28))
    return bar, stem, max(1, round(size / 32))


def inside(rect, x, y):
    left, top, right, bottom = rect
    return left <= x < right and top <= y < bottom


def pixels(size, frame, fill):
    """Rows from the top, each pixel (R, G, B, A)."""
    bar, stem, edge = shape(size)
    bar_inner = (bar[0] + edge, bar[1] + edge, bar[2] - edge, bar[3] - edge)
    # The stem's inside runs up into the bar's, so that the two are one shape.
    stem_inner = (stem[0] + edge, bar[1] + edge, stem[2] - edge, stem[3] - edge)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            if inside(bar_inner, x, y) or inside(stem_inner, x, y):
                row.append(fill + (255,))
            elif inside(bar, x, y) or inside(stem, x, y):
                row.append(frame + (255,))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def frame_bytes(size, rows):
    """One picture of the icon: a 32-bit bitmap, bottom row first, and its (unused) mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    return header + colour + bytes(mask_row * size)


def write_icon(path, frame, fill):
    pictures = [frame_bytes(size, pixels(size, frame, fill)) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(SIZES))
    offset = 6 + 16 * len(SIZES)
    for size, picture in zip(SIZES, pictures):
        directory += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(picture), offset)
        offset += len(picture)
    with open(path, "wb") as out:
        out.write(directory + b"".join(pictures))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (frame, fill) in COLOURS.items():
        write_icon(os.path.join(here, name + ".ico"), frame, fill)

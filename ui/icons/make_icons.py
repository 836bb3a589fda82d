#!/usr/bin/env python3
"""Draws Keyrunner's icons and writes them as .ico files beside this script.

  Keyrunner.ico  window icon (resource 128): 32x32, 256 colours
  About.ico      about box (resource 140):   32x32, 256 colours
  Tray.ico       tray icon (resource 135):   32x32 and 16x16, 16 colours each

Standard library only. The 32x32 pictures are drawn from shapes (signed distances,
sampled 4x4 per pixel); the 16x16 tray picture is drawn by hand, pixel by pixel, so it
stays readable at that size.
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SUPERSAMPLE = 4


# --- shapes: signed distance in pixels, negative inside -----------------------------

def rounded_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return sdf


def polygon(points):
    def sdf(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)
            t = min(max(t, 0.0), 1.0)
            best = min(best, math.hypot(x - ax - t * ex, y - ay - t * ey))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (by - ay):
                inside = not inside
        return -best if inside else best
    return sdf


def scaled(points, size):
    return [(px * size, py * size) for px, py in points]


def lerp(c0, c1, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def hexrgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


# A layer: (shape, fill colour or function of (x, y), outline colour, outline width).
def keycap_layers(size, face_top, face_bottom):
    s = size
    body = rounded_rect(0.04 * s, 0.06 * s, 0.96 * s, 0.96 * s, 0.18 * s)
    face = rounded_rect(0.15 * s, 0.11 * s, 0.85 * s, 0.76 * s, 0.11 * s)
    top, bottom = hexrgb(face_top), hexrgb(face_bottom)

    def face_fill(_x, y):
        return lerp(top, bottom, (y - 0.11 * s) / (0.65 * s))

    def body_fill(_x, y):
        return lerp(hexrgb("#8a93a3"), hexrgb("#4d5563"), (y - 0.5 * s) / (0.46 * s))
    return [
        (body, body_fill, hexrgb("#23272e"), 1.0),
        (face, face_fill, hexrgb("#69717f"), 0.7),
    ]


BOLT = [(0.66, 0.13), (0.28, 0.50), (0.48, 0.50), (0.35, 0.76),
        (0.75, 0.37), (0.55, 0.37)]
ARROW = [(0.27, 0.37), (0.49, 0.37), (0.49, 0.23), (0.73, 0.44),
         (0.49, 0.65), (0.49, 0.51), (0.27, 0.51)]


def window_icon_layers(size):
    return keycap_layers(size, "#ffffff", "#d3d8e0") + [
        (polygon(scaled(BOLT, size)), hexrgb("#ffc21a"), hexrgb("#8a4a00"), 1.3)]


def about_icon_layers(size):
    return keycap_layers(size, "#5f9cf0", "#2459b3") + [
        (polygon(scaled(ARROW, size)), hexrgb("#ffffff"), hexrgb("#12306a"), 1.2)]


def sample(layers, x, y):
    """Colour at one point, or None where nothing is drawn."""
    colour = None
    for shape, fill, outline, width in layers:
        d = shape(x, y)
        if d > 0:
            continue
        colour = outline if d > -width else (fill(x, y) if callable(fill) else fill)
    return colour


def render(layers, size, palette=None):
    """Rows of (r, g, b) or None (transparent), top row first.

    Without a palette the samples are averaged (for 256 colours); with one, each sample
    takes its nearest palette colour and the one met most often wins, so a 16-colour
    picture gets no muddy in-between shades.
    """
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = []
        for px in range(size):
            hits = []
            for sy in range(n):
                for sx in range(n):
                    c = sample(layers, px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                    if c is not None:
                        hits.append(c)
            if len(hits) * 2 < n * n:
                row.append(None)
            elif palette is None:
                row.append(tuple(round(sum(c[i] for c in hits) / len(hits)) for i in range(3)))
            else:
                counts = {}
                for c in hits:
                    key = palette[nearest(palette, c)]
                    counts[key] = counts.get(key, 0) + 1
                row.append(max(counts, key=counts.get))
        rows.append(row)
    return rows


# --- palettes -----------------------------------------------------------------------

VGA16 = [hexrgb(c) for c in (
    "#000000", "#800000", "#008000", "#808000", "#000080", "#800080", "#008080", "#c0c0c0",
    "#808080", "#ff0000", "#00ff00", "#ffff00", "#0000ff", "#ff00ff", "#00ffff", "#ffffff")]


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], colour)))


def palette_256(rows):
    """Black first (it stands under the transparent pixels), then the picture's colours,
    coarsened until they fit."""
    step = 1
    while True:
        def quant(c):
            return tuple(min(255, round(v / step) * step) for v in c)
        colours = sorted({quant(c) for row in rows for c in row if c is not None})
        colours = [c for c in colours if c != (0, 0, 0)]
        if len(colours) <= 255:
            palette = [(0, 0, 0)] + colours
            return palette + [(0, 0, 0)] * (256 - len(palette)), quant
        step += 1


# --- the .ico format ----------------------------------------------------------------

def dib(rows, bits):
    """One icon image: BITMAPINFOHEADER, palette, colour bits, AND mask (bottom-up)."""
    size = len(rows)
    if bits == 8:
        palette, quant = palette_256(rows)
        index = {c: i for i, c in reversed(list(enumerate(palette)))}

        def to_index(c):
            return 0 if c is None else index[quant(c)]
    else:
        palette = VGA16

        def to_index(c):
            return 0 if c is None else nearest(VGA16, c)

    colour_stride = (size * bits + 31) // 32 * 4
    mask_stride = (size + 31) // 32 * 4
    colour_bits = bytearray()
    mask_bits = bytearray()
    for row in reversed(rows):
        line = bytearray(colour_stride)
        mask = bytearray(mask_stride)
        for x, c in enumerate(row):
            i = to_index(c)
            if bits == 8:
                line[x] = i
            else:
                line[x // 2] |= i << (4 if x % 2 == 0 else 0)
            if c is None:
                mask[x // 8] |= 0x80 >> (x % 8)
        colour_bits += line
        mask_bits += mask
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0,
                         len(colour_bits) + len(mask_bits), 0, 0, len(palette), 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + table + bytes(colour_bits) + bytes(mask_bits)


def write_ico(path, images):
    """images: list of (rows, bits)."""
    blobs = [dib(rows, bits) for rows, bits in images]
    offset = 6 + 16 * len(images)
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    for (rows, bits), blob in zip(images, blobs):
        size = len(rows)
        colours = 0 if bits >= 8 else 1 << bits
        out += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                           len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    with open(path, "wb") as f:
        f.write(out)


# --- the 16x16 tray picture, by hand -------------------------------------------------

TRAY16_COLOURS = {
    ".": None,
    "k": hexrgb("#000000"),
    "g": hexrgb("#808080"),
    "s": hexrgb("#c0c0c0"),
    "w": hexrgb("#ffffff"),
    "y": hexrgb("#ffff00"),
    "o": hexrgb("#808000"),
}

TRAY16 = [
    "................",
    "..kkkkkkkkkkkk..",
    ".kwwwwwwwwwwwwk.",
    "kwwwwwwwkkkkwwsk",
    "kwwwwwwkyyykwwsk",
    "kwwwwwkyyykwwwsk",
    "kwwwwkyyykkkwwsk",
    "kwwwkyyyyyykwwsk",
    "kwwwkkkyyykwwwsk",
    "kwwwwkyyykwwwwsk",
    "kwwwwkyykwwwwwsk",
    "kwwwwkykwwwwwwsk",
    "kgssssksssssssgk",
    "kggggggggggggggk",
    ".kggggggggggggk.",
    "..kkkkkkkkkkkk..",
]


def tray16_rows():
    return [[TRAY16_COLOURS[ch] for ch in line] for line in TRAY16]


def main():
    write_ico(os.path.join(HERE, "Keyrunner.ico"),
              [(render(window_icon_layers(32), 32), 8)])
    write_ico(os.path.join(HERE, "About.ico"),
              [(render(about_icon_layers(32), 32), 8)])
    write_ico(os.path.join(HERE, "Tray.ico"),
              [(render(window_icon_layers(32), 32, VGA16), 4), (tray16_rows(), 4)])


if __name__ == "__main__":
    main()

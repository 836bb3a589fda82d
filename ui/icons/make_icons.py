#!/usr/bin/env python3
"""Draws Keyrunner's icons and writes them as .ico files beside this script.

  Keyrunner.ico  window icon (resource 128): 16, 20, 24, 32, 48 and 256 pixels
  Tray.ico       tray icon (resource 135):   16, 20, 24 and 32 pixels
  About.ico      about box (resource 140):   32 pixels, 256 colours

The window and tray images have 32 bits with an alpha channel; the 256-pixel one is a PNG
inside the .ico, the form Windows Vista and later read at that size. Each size is drawn
for itself from the shapes, laid out anew on that size's pixel grid (straight edges on
whole pixels, outlines whole pixels wide), so no image is another one scaled and the
small ones stay sharp.

  make_icons.py           writes the three files
  make_icons.py --check   writes nothing; fails when a file differs from what it draws

Standard library only.
"""

import functools
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

WINDOW_SIZES = (16, 20, 24, 32, 48, 256)
TRAY_SIZES = (16, 20, 24, 32)
ABOUT_SIZE = 32
# From this size on the image is stored as PNG.
PNG_FROM = 256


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


def lerp(c0, c1, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def hexrgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def vertical_gradient(top_colour, bottom_colour, y0, y1):
    top, bottom = hexrgb(top_colour), hexrgb(bottom_colour)
    return lambda _x, y: lerp(top, bottom, (y - y0) / (y1 - y0))


# --- the picture, laid out on one size's pixel grid -----------------------------------

def px(value):
    """A length in whole pixels, never below one."""
    return max(1, round(value))


class Keycap:
    """A key cap seen from above: the body, and the lighter face the finger presses.
    Every edge lies on a whole pixel of this size."""

    def __init__(self, size):
        self.line = px(size / 32)
        # Below 32 pixels an outline inside the key would eat the face: the face and the
        # symbol are told apart by their colours alone there.
        self.inner_line = self.line if size >= 32 else 0
        margin = px(size * 0.03)
        self.body = (margin, margin, size - margin, size - margin)
        self.body_radius = px(size * 0.16)
        side = self.line + px(size * 0.07)
        top = self.line + px(size * 0.03)
        skirt = self.line + px(size * 0.13)
        x0, y0, x1, y1 = self.body
        self.face = (x0 + side, y0 + top, x1 - side, y1 - skirt)
        self.face_radius = px(size * 0.09)

    def at(self, fx, fy):
        """A point of the face given as fractions of it, on the nearest pixel corner."""
        x0, y0, x1, y1 = self.face
        return (x0 + round(fx * (x1 - x0)), y0 + round(fy * (y1 - y0)))

    def layers(self, face_top, face_bottom):
        """(shape, fill colour or function of (x, y), outline colour, outline width)."""
        bx0, by0, bx1, by1 = self.body
        fx0, fy0, fx1, fy1 = self.face
        return [
            (rounded_rect(*self.body, self.body_radius),
             vertical_gradient("#8a93a3", "#4d5563", (by0 + by1) / 2, by1),
             hexrgb("#23272e"), self.line),
            (rounded_rect(*self.face, self.face_radius),
             vertical_gradient(face_top, face_bottom, fy0, fy1),
             hexrgb("#69717f"), self.inner_line),
        ]


# Corners of the symbols, as fractions of the key's face.
BOLT = [(0.73, 0.03), (0.19, 0.60), (0.47, 0.60), (0.29, 0.98),
        (0.86, 0.40), (0.57, 0.40)]
ARROW = [(0.17, 0.40), (0.49, 0.40), (0.49, 0.18), (0.83, 0.51),
         (0.49, 0.83), (0.49, 0.62), (0.17, 0.62)]


def window_icon_layers(size):
    key = Keycap(size)
    bolt = polygon([key.at(fx, fy) for fx, fy in BOLT])
    fill = "#ffc21a" if key.inner_line else "#f29d00"
    return key.layers("#ffffff", "#d3d8e0") + [
        (bolt, hexrgb(fill), hexrgb("#8a4a00"), key.inner_line)]


def about_icon_layers(size):
    key = Keycap(size)
    arrow = polygon([key.at(fx, fy) for fx, fy in ARROW])
    return key.layers("#5f9cf0", "#2459b3") + [
        (arrow, hexrgb("#ffffff"), hexrgb("#12306a"), key.inner_line)]


def sample(layers, x, y):
    """Colour at one point, or None where nothing is drawn; the last layer is on top."""
    for shape, fill, outline, width in reversed(layers):
        d = shape(x, y)
        if d <= 0:
            return outline if d > -width else (fill(x, y) if callable(fill) else fill)
    return None


def render(layers, size):
    """Rows of (r, g, b, a), top row first: each pixel sampled 8 x 8 times (4 x 4 from 64
    pixels on, where a pixel is small beside every shape), its alpha the part covered."""
    n = 8 if size < 64 else 4
    rows = []
    for py in range(size):
        row = []
        for px_ in range(size):
            hits = []
            for sy in range(n):
                for sx in range(n):
                    c = sample(layers, px_ + (sx + 0.5) / n, py + (sy + 0.5) / n)
                    if c is not None:
                        hits.append(c)
            if not hits:
                row.append((0, 0, 0, 0))
            else:
                colour = tuple(round(sum(c[i] for c in hits) / len(hits)) for i in range(3))
                row.append(colour + (round(255 * len(hits) / (n * n)),))
        rows.append(row)
    return rows


# --- image formats --------------------------------------------------------------------

def and_mask(rows, transparent):
    """The 1-bit mask under the colours, bottom row first: set where nothing is drawn."""
    size = len(rows)
    stride = (size + 31) // 32 * 4
    bits = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, pixel in enumerate(row):
            if transparent(pixel):
                line[x // 8] |= 0x80 >> (x % 8)
        bits += line
    return bytes(bits)


def bitmap_header(size, bits, image_bytes, colours):
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, image_bytes,
                       0, 0, colours, 0)


def dib32(rows):
    """BITMAPINFOHEADER, BGRA rows bottom-up, AND mask."""
    colour_bits = b"".join(bytes((b, g, r, a)) for row in reversed(rows)
                           for r, g, b, a in row)
    mask = and_mask(rows, lambda p: p[3] == 0)
    return bitmap_header(len(rows), 32, len(colour_bits) + len(mask), 0) + colour_bits + mask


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


def dib8(rows):
    """256 colours without alpha: a pixel at least half covered is drawn, others not."""
    solid = [[p[:3] if p[3] >= 128 else None for p in row] for row in rows]
    palette, quant = palette_256(solid)
    index = {c: i for i, c in reversed(list(enumerate(palette)))}
    stride = (len(rows) + 3) // 4 * 4
    colour_bits = bytearray()
    for row in reversed(solid):
        line = bytearray(stride)
        for x, c in enumerate(row):
            line[x] = 0 if c is None else index[quant(c)]
        colour_bits += line
    mask = and_mask(solid, lambda p: p is None)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return (bitmap_header(len(rows), 8, len(colour_bits) + len(mask), 256) + table +
            bytes(colour_bits) + mask)


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def png_rows(rows):
    """The scan lines, each behind the filter that leaves the smallest values."""
    stride = len(rows[0]) * 4
    previous = bytes(stride)
    out = bytearray()
    for row in rows:
        raw = bytes(v for pixel in row for v in pixel)
        candidates = []
        for kind in range(5):
            line = bytearray(stride)
            for i in range(stride):
                a = raw[i - 4] if i >= 4 else 0
                b = previous[i]
                c = previous[i - 4] if i >= 4 else 0
                guess = (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]
                line[i] = (raw[i] - guess) & 0xFF
            candidates.append((sum(v if v < 128 else 256 - v for v in line), kind, line))
        _, kind, line = min(candidates)
        out.append(kind)
        out += line
        previous = raw
    return bytes(out)


def png(rows):
    """8-bit RGBA PNG, not interlaced."""
    size = len(rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(png_rows(rows), 9)) + png_chunk(b"IEND", b""))


def image(rows, bits):
    """(size, bit count, bytes) of one .ico image."""
    size = len(rows)
    if bits == 8:
        return size, 8, dib8(rows)
    return size, 32, png(rows) if size >= PNG_FROM else dib32(rows)


def ico(images):
    """ICONDIR, one ICONDIRENTRY per image (a size of 256 is written as 0), the images."""
    offset = 6 + 16 * len(images)
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    for size, bits, blob in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits,
                           len(blob), offset)
        offset += len(blob)
    for _size, _bits, blob in images:
        out += blob
    return bytes(out)


@functools.lru_cache(maxsize=None)
def window_image(size):
    """The window icon and the tray icon show the same picture."""
    return image(render(window_icon_layers(size), size), 32)


def icons():
    """File name and bytes of every icon."""
    return {
        "Keyrunner.ico": ico([window_image(s) for s in WINDOW_SIZES]),
        "Tray.ico": ico([window_image(s) for s in TRAY_SIZES]),
        "About.ico": ico([image(render(about_icon_layers(ABOUT_SIZE), ABOUT_SIZE), 8)]),
    }


def main(argv):
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        sys.exit("usage: make_icons.py [--check]")
    stale = []
    for name, data in icons().items():
        path = os.path.join(HERE, name)
        if check:
            with open(path, "rb") as f:
                if f.read() != data:
                    stale.append(name)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        sys.exit("not what make_icons.py draws (run it again): " + ", ".join(stale))


if __name__ == "__main__":
    main(sys.argv)

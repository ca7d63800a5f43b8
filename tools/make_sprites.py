#!/usr/bin/env python3
"""Draws the interface's pictures (coin, tutorial hand, icons) into assets/UI as PNG files.

Every picture is a few signed-distance shapes, rendered with 4x4 supersampling, so the
repository makes its own art and nothing is downloaded. Run it again after changing a shape:
    python3 tools/make_sprites.py
"""
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "UI")
SAMPLES = 4


def write_png(path, width, height, pixels):
    """pixels: rows top first, each a list of (r, g, b, a) in 0..255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        block = kind + data
        return struct.pack(">I", len(data)) + block + struct.pack(">I", zlib.crc32(block) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# Signed distances: negative inside. Coordinates are in picture units, y down.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def rounded_box(cx, cy, hw, hh, r):
    def d(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py = x - ax, y - ay
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def ring(cx, cy, r, w):
    c = circle(cx, cy, r)
    return lambda x, y: abs(c(x, y)) - w


def polygon(points):
    def d(x, y):
        dist = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
            dist = min(dist, math.hypot(x - ax - vx * t, y - ay - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                inside = not inside
        return -dist if inside else dist
    return d


def render(size, layers):
    """layers: list of (shape, colour) painted in order, colour (r, g, b, a) 0..255."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    r = g = b = a = 0.0
                    for shape, (cr, cg, cb, ca) in layers:
                        if shape(x, y) <= 0:
                            alpha = ca / 255.0
                            r = cr / 255.0 * alpha + r * (1 - alpha)
                            g = cg / 255.0 * alpha + g * (1 - alpha)
                            b = cb / 255.0 * alpha + b * (1 - alpha)
                            a = alpha + a * (1 - alpha)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = SAMPLES * SAMPLES
            a = acc[3] / n
            if a > 0:
                row.append(tuple(int(round(min(1, c / n / a) * 255)) for c in acc[:3]) + (int(round(a * 255)),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def grow(shape, amount):
    return lambda x, y: shape(x, y) - amount


def coin():
    s = 128
    c = s / 2
    star = polygon([(c + math.cos(-math.pi / 2 + i * math.pi / 5) * (26 if i % 2 == 0 else 11),
                     c + 2 + math.sin(-math.pi / 2 + i * math.pi / 5) * (26 if i % 2 == 0 else 11))
                    for i in range(10)])
    return s, [
        (circle(c, c + 3, 60), (176, 104, 0, 255)),       # rim shadow
        (circle(c, c, 60), (255, 178, 0, 255)),           # rim
        (circle(c, c, 48), (255, 210, 48, 255)),          # face
        (ring(c, c, 48, 2.5), (214, 140, 0, 255)),        # inner ring
        (grow(star, 1), (214, 140, 0, 255)),
        (star, (255, 240, 150, 255)),
        (capsule(c - 30, c - 26, c - 16, c - 38, 5), (255, 250, 220, 200)),  # shine
    ]


def hand():
    s = 160
    finger = capsule(66, 28, 66, 96, 14)
    palm = rounded_box(86, 114, 38, 30, 20)
    folded = union(capsule(90, 84, 90, 100, 12), capsule(110, 88, 110, 104, 11.5), capsule(128, 94, 128, 108, 10.5))
    thumb = capsule(58, 126, 36, 104, 11)
    shape = union(finger, palm, folded)
    sleeve = rounded_box(92, 150, 34, 12, 6)
    ink = (40, 44, 70, 255)
    return s, [
        (grow(sleeve, 5), ink),
        (sleeve, (90, 110, 230, 255)),
        (grow(shape, 6), ink),
        (shape, (255, 255, 255, 255)),
        (capsule(98, 90, 98, 96, 1.6), (200, 205, 225, 255)),
        (capsule(118, 95, 118, 100, 1.6), (200, 205, 225, 255)),
        (grow(thumb, 6), ink),
        (thumb, (255, 255, 255, 255)),
        (capsule(58, 36, 58, 52, 3), (225, 230, 245, 255)),
    ]


def gear():
    s = 96
    c = s / 2
    teeth = [rounded_box(c + math.cos(i * math.pi / 4) * 32, c + math.sin(i * math.pi / 4) * 32, 9, 9, 3)
             for i in range(8)]
    body = union(circle(c, c, 30), *teeth)
    shape = subtract(body, circle(c, c, 13))
    return s, [(shape, (255, 255, 255, 255))]


def close():
    s = 96
    return s, [(union(capsule(26, 26, 70, 70, 8), capsule(70, 26, 26, 70, 8)), (255, 255, 255, 255))]


def phone_with_waves(crossed):
    s = 96
    c = s / 2
    body = subtract(rounded_box(c, c, 16, 28, 6), rounded_box(c, c - 1, 10, 19, 2))
    waves = []
    for side in (-1, 1):
        for k, r in enumerate((26, 36)):
            arc = ring(c, c, r, 3)
            keep = (lambda sd: (lambda x, y: max(arc(x, y), (abs(y - c) - (x - c) * sd * 0.9))))(side)
            waves.append(keep)
    layers = [(body, (255, 255, 255, 255))]
    if not crossed:
        layers += [(w, (255, 255, 255, 255)) for w in waves]
    else:
        layers += [(capsule(18, 18, 78, 78, 9), (60, 64, 96, 255)), (capsule(18, 18, 78, 78, 5), (255, 96, 96, 255))]
    return s, layers


def video():
    s = 96
    body = rounded_box(40, 48, 28, 22, 7)
    lens = polygon([(66, 48), (88, 32), (88, 64)])
    return s, [(union(body, lens), (255, 255, 255, 255))]


def restart():
    s = 96
    c = s / 2
    arc = ring(c, c + 2, 26, 6)
    gap = polygon([(c, c + 2), (c + 60, c - 40), (c + 60, c - 4)])
    head = polygon([(c + 14, c - 40), (c + 42, c - 26), (c + 16, c - 6)])
    return s, [(union(subtract(arc, gap), head), (255, 255, 255, 255))]


PICTURES = {
    "coin": coin,
    "hand": hand,
    "gear": gear,
    "close": close,
    "vibro_on": lambda: phone_with_waves(False),
    "vibro_off": lambda: phone_with_waves(True),
    "video": video,
    "restart": restart,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    names = sys.argv[1:] or sorted(PICTURES)
    for name in names:
        size, layers = PICTURES[name]()
        write_png(os.path.join(OUT, name + ".png"), size, size, render(size, layers))
        print("wrote", os.path.join("assets", "UI", name + ".png"))


if __name__ == "__main__":
    main()

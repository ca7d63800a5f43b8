#!/usr/bin/env python3
"""Draws the quest module's icons (coins, keys, trophy, calendar, check, gift, star) as
antialiased 128 x 128 PNGs under assets/Quests/Icons. Each icon is a stack of flat shapes with a
top-to-bottom shade; every pixel averages 4 x 4 samples. Run it again after changing a shape."""

import math
import os
import struct
import sys
import zlib

SIZE = 128
SAMPLES = 4


def hex_color(text):
    text = text.lstrip('#')
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


# Shapes work in unit coordinates: x right, y down, both 0..1 across the icon.
def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner < (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def rounded_box(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + r - x, 0.0, x - (x1 - r))
        dy = max(y0 + r - y, 0.0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return inside


def capsule(ax, ay, bx, by, r):
    def inside(x, y):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        px, py = ax + vx * t - x, ay + vy * t - y
        return px * px + py * py <= r * r
    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def star_points(cx, cy, outer, inner, tips=5):
    points = []
    for i in range(tips * 2):
        angle = -math.pi / 2 + i * math.pi / tips
        r = outer if i % 2 == 0 else inner
        points.append((cx + math.cos(angle) * r, cy + math.sin(angle) * r))
    return points


def rotated(shape, cx, cy, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return lambda x, y: shape(cx + (x - cx) * c + (y - cy) * s, cy - (x - cx) * s + (y - cy) * c)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def layer(shape, top, bottom=None, alpha=1.0):
    return (shape, hex_color(top), hex_color(bottom or top), alpha)


def render(layers):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                y = (py + (sy + 0.5) / SAMPLES) / SIZE
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / SIZE
                    cr = cg = cb = ca = 0.0
                    for shape, top, bottom, alpha in layers:
                        if not shape(x, y):
                            continue
                        shade = [t + (u - t) * y for t, u in zip(top, bottom)]
                        cr = cr * (1 - alpha) + shade[0] * alpha
                        cg = cg * (1 - alpha) + shade[1] * alpha
                        cb = cb * (1 - alpha) + shade[2] * alpha
                        ca = ca * (1 - alpha) + alpha
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            n = SAMPLES * SAMPLES
            # Straight alpha: colour sums were weighted by coverage.
            if a > 0:
                row += bytes([round(r / a * 255), round(g / a * 255), round(b / a * 255),
                              round(a / n * 255)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b''.join(rows)


def write_png(path, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                  chunk(b'IDAT', zlib.compress(pixels, 9)) + chunk(b'IEND', b''))


def coins():
    return [layer(circle(0.5, 0.52, 0.45), '#E0A21A', '#A86A08'),
            layer(circle(0.5, 0.5, 0.45), '#FFD24A', '#F2A516'),
            layer(ring(0.5, 0.5, 0.36, 0.31), '#E39A12', '#C47E0A'),
            layer(polygon(star_points(0.5, 0.51, 0.22, 0.095)), '#FFF1A8', '#FFD04A'),
            layer(rotated(rounded_box(0.2, 0.24, 0.34, 0.3, 0.03), 0.27, 0.27, -40), '#FFFFFF',
                  alpha=0.7)]


def keys():
    bow = minus(circle(0.3, 0.3, 0.21), circle(0.3, 0.3, 0.085))
    shaft = capsule(0.42, 0.42, 0.84, 0.84, 0.065)
    teeth = [capsule(0.66, 0.66, 0.77, 0.55, 0.055), capsule(0.8, 0.8, 0.91, 0.69, 0.055)]
    shadow = [lambda x, y, s=shape: s(x, y - 0.025) for shape in [bow, shaft] + teeth]
    return ([layer(shape, '#B8740A') for shape in shadow] +
            [layer(shape, '#FFD95A', '#F0A21C') for shape in [bow, shaft] + teeth] +
            [layer(capsule(0.2, 0.22, 0.28, 0.14, 0.025), '#FFFFFF', alpha=0.7)])


def trophy():
    bowl = minus(circle(0.5, 0.3, 0.3), rounded_box(0.0, -0.2, 1.0, 0.2, 0.0))
    cup = lambda x, y: rounded_box(0.2, 0.12, 0.8, 0.3, 0.02)(x, y) or bowl(x, y)
    return [layer(ring(0.2, 0.32, 0.14, 0.08), '#E0A21A'),
            layer(ring(0.8, 0.32, 0.14, 0.08), '#E0A21A'),
            layer(cup, '#FFD95A', '#F09A10'),
            layer(rounded_box(0.44, 0.55, 0.56, 0.72, 0.02), '#E59C14'),
            layer(rounded_box(0.3, 0.7, 0.7, 0.78, 0.03), '#F2B22C'),
            layer(rounded_box(0.24, 0.77, 0.76, 0.9, 0.04), '#8A5A2B', '#6B4220'),
            layer(polygon(star_points(0.5, 0.33, 0.12, 0.05)), '#FFF4B8'),
            layer(rounded_box(0.27, 0.15, 0.33, 0.4, 0.03), '#FFFFFF', alpha=0.5)]


def calendar():
    return [layer(rounded_box(0.12, 0.18, 0.88, 0.9, 0.1), '#D9E2F2', '#B8C6E0'),
            layer(rounded_box(0.12, 0.16, 0.88, 0.86, 0.1), '#FFFFFF', '#EEF2FA'),
            layer(rounded_box(0.12, 0.16, 0.88, 0.38, 0.1), '#FF6B5C', '#E8453A'),
            layer(rounded_box(0.12, 0.28, 0.88, 0.38, 0.0), '#E8453A'),
            layer(rounded_box(0.3, 0.08, 0.38, 0.26, 0.04), '#5A6A8A'),
            layer(rounded_box(0.62, 0.08, 0.7, 0.26, 0.04), '#5A6A8A'),
            layer(capsule(0.34, 0.62, 0.46, 0.74, 0.05), '#3DBE6A'),
            layer(capsule(0.46, 0.74, 0.68, 0.5, 0.05), '#3DBE6A')]


def check():
    return [layer(circle(0.5, 0.52, 0.45), '#25994F'),
            layer(circle(0.5, 0.5, 0.45), '#5BDB7F', '#2FB45C'),
            layer(capsule(0.29, 0.52, 0.44, 0.67, 0.065), '#FFFFFF'),
            layer(capsule(0.44, 0.67, 0.72, 0.36, 0.065), '#FFFFFF')]


def gift():
    return [layer(rounded_box(0.14, 0.44, 0.86, 0.9, 0.06), '#E8453A', '#B82A22'),
            layer(rounded_box(0.1, 0.32, 0.9, 0.48, 0.05), '#FF6B5C', '#E8453A'),
            layer(rounded_box(0.44, 0.32, 0.56, 0.9, 0.0), '#FFD24A', '#F2A516'),
            layer(rotated(rounded_box(0.28, 0.16, 0.5, 0.3, 0.07), 0.46, 0.3, 25), '#FFD24A'),
            layer(rotated(rounded_box(0.5, 0.16, 0.72, 0.3, 0.07), 0.54, 0.3, -25), '#FFD24A'),
            layer(circle(0.5, 0.31, 0.06), '#F2A516')]


def star():
    return [layer(polygon(star_points(0.5, 0.54, 0.46, 0.2)), '#E0951A'),
            layer(polygon(star_points(0.5, 0.52, 0.44, 0.19)), '#FFE066', '#FFB21E'),
            layer(polygon(star_points(0.5, 0.52, 0.24, 0.1)), '#FFF3B0', alpha=0.6)]


ICONS = {'coins': coins, 'keys': keys, 'trophy': trophy, 'calendar': calendar, 'check': check,
         'gift': gift, 'star': star}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets', 'Quests',
                        'Icons')
    os.makedirs(root, exist_ok=True)
    for name in sys.argv[1:] or ICONS:
        write_png(os.path.join(root, name + '.png'), render(ICONS[name]()))
        print('wrote', os.path.join('assets/Quests/Icons', name + '.png'))


if __name__ == '__main__':
    main()

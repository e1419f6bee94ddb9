#!/usr/bin/env python3
"""Draws the page's icons (a heart struck by an arrow on the game's sky) as PNG files into the given folder.

The same bytes on every run; nothing but the standard library (the build runs it when this file changes)."""
import math
import struct
import sys
import zlib
from pathlib import Path

SKY_TOP, SKY_BOTTOM = (0x6E, 0xC6, 0xF0), (0xBF, 0xE9, 0xFF)
HEART, HEART_DARK, OUTLINE, SHAFT, FEATHER = (0xF0, 0x4A, 0x78), (0xC8, 0x2A, 0x58), (255, 255, 255), (0x8A, 0x5A, 0x2E), (255, 255, 255)


def heart(x, y):
    """Negative inside the heart; x, y in units where the heart spans about -1.2..1.2."""
    y = -y + 0.25
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def colour(u, v, rounded):
    """The colour at u, v in 0..1 (v down), or None outside the rounded square."""
    if rounded:
        r = 0.22
        cx, cy = min(max(u, r), 1 - r), min(max(v, r), 1 - r)
        if math.hypot(u - cx, v - cy) > r:
            return None
    sky = tuple(int(a + (b - a) * v) for a, b in zip(SKY_TOP, SKY_BOTTOM))
    # A maskable icon keeps its picture inside the middle 80%.
    scale = 2.9 if rounded else 3.6
    x, y = (u - 0.5) * scale, (v - 0.52) * scale
    arrow = segment_distance(x, y, -1.2, 0.84, 1.05, -0.735)
    # The head: a triangle pointing up and right along the shaft.
    along, across = (x * 0.819 - y * 0.574) - 1.28, abs(x * 0.574 + y * 0.819)
    head = -0.38 < along < 0 and across < -along * 0.55
    feather = segment_distance(x, y, -1.2, 0.84, -0.9, 0.63) < 0.13 and arrow > 0.03
    h = heart(x, y)
    if h < 0:
        shade = HEART_DARK if x + y > 0.9 else HEART
        return SHAFT if (arrow < 0.055 and (x < -0.55 or x > 0.55)) or head else shade
    if head:
        return SHAFT
    if heart(x / 1.08, (y - 0.03) / 1.08) < 0:
        return OUTLINE
    if feather:
        return FEATHER
    if arrow < 0.055:
        return SHAFT
    return sky


def png(size, rounded):
    rows = []
    n = 3  # samples a side for smooth edges
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            acc, alpha = [0, 0, 0], 0
            for sj in range(n):
                for si in range(n):
                    c = colour((i + (si + 0.5) / n) / size, (j + (sj + 0.5) / n) / size, rounded)
                    if c is not None:
                        acc = [a + b for a, b in zip(acc, c)]
                        alpha += 1
            row += bytes([a // alpha for a in acc] if alpha else [0, 0, 0]) + bytes([255 * alpha // (n * n)])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, size, rounded in (("icon-180.png", 180, False), ("icon-192.png", 192, True),
                                ("icon-512.png", 512, True), ("icon-maskable-512.png", 512, False)):
        (out / name).write_bytes(png(size, rounded))


if __name__ == "__main__":
    main()

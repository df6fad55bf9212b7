#!/usr/bin/env python3
"""Draws the app's icons (an orange ball among bubbles on the arcade's night blue) as PNGs."""
import struct
import sys
import zlib


def circle_cover(x, y, cx, cy, r):
    """How much of the pixel at (x, y) a circle covers, smoothed over one pixel."""
    d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
    return max(0.0, min(1.0, r - d + 0.5))


def icon(size):
    s = size / 512.0
    shapes = [  # (centre x, centre y, radius, colour) on a 512 grid
        (150, 150, 70, (90, 200, 250)), (362, 150, 70, (255, 95, 120)),
        (150, 362, 70, (120, 220, 120)), (256, 256, 120, (255, 179, 71)),
    ]
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            t = y / size
            c = [20 + 20 * t, 23 + 10 * t, 43 + 40 * t]
            for cx, cy, r, colour in shapes:
                a = circle_cover(x, y, cx * s, cy * s, r * s)
                if a:
                    c = [c[i] * (1 - a) + colour[i] * a for i in range(3)]
            # A highlight on the ball.
            a = circle_cover(x, y, 220 * s, 215 * s, 30 * s) * 0.55
            c = [c[i] * (1 - a) + 255 * a for i in range(3)]
            row += bytes(int(v) for v in c)
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")


if __name__ == "__main__":
    out = sys.argv[1]
    for size in (192, 512):
        with open(f"{out}/icon-{size}.png", "wb") as f:
            f.write(icon(size))

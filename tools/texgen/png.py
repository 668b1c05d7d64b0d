"""A minimal PNG writer: 8-bit RGBA, every row with filter type 0."""
import os
import struct
import zlib


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png_bytes(width, height, pixels):
    """`pixels` lists rows of (r, g, b, a) tuples in 0..1, top row first."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for colour in row:
            raw += bytes(max(0, min(255, int(round(c * 255)))) for c in colour)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            _chunk(b"IEND", b""))


def write_png(root, relative, width, height, pixels):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png_bytes(width, height, pixels))

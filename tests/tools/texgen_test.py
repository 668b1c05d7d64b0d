"""The texture generator: PNG files a decoder accepts, patterns that tile."""

import os
import struct
import sys
import unittest
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))

from make_textures import TEXTURES  # noqa: E402
from texgen.png import png_bytes  # noqa: E402


def chunks(data):
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        yield kind, body, crc == zlib.crc32(kind + body) & 0xFFFFFFFF
        at += 12 + length


class PngTest(unittest.TestCase):
    def test_rows_are_unfiltered_rgba_under_sound_chunks(self):
        pixels = [[(1, 0, 0, 1), (0, 1, 0, 0.5)], [(0, 0, 1, 0), (2, -1, 0.5, 1)]]
        data = png_bytes(2, 2, pixels)
        self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
        found = list(chunks(data))
        self.assertEqual([k for k, _, _ in found], [b"IHDR", b"IDAT", b"IEND"])
        self.assertTrue(all(ok for _, _, ok in found))
        self.assertEqual(struct.unpack(">IIBBBBB", found[0][1]), (2, 2, 8, 6, 0, 0, 0))
        raw = zlib.decompress(found[1][1])
        # Each row: filter type 0, then RGBA bytes; components outside 0..1 are clamped.
        self.assertEqual(raw, bytes([0, 255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 255, 0, 255, 0, 128, 255]))


class PatternsTest(unittest.TestCase):
    def test_every_texture_tiles_across_its_edges(self):
        for name, (pattern, _) in TEXTURES.items():
            # The track and the glowing path repeat along their length only: across them,
            # they fade out at both sides.
            shifts = ((1, 0),) if name in ("path", "glow_trail") else ((1, 0), (0, 1))
            for u, v in ((0.0, 0.37), (0.61, 0.0), (0.13, 0.88)):
                with self.subTest(name, u=u, v=v):
                    here = pattern(u, v)
                    for shifted in (pattern(u + du, v + dv) for du, dv in shifts):
                        self.assertEqual([round(c, 6) for c in here], [round(c, 6) for c in shifted])
                    self.assertTrue(all(0 <= c <= 1 for c in here), here)


if __name__ == "__main__":
    unittest.main()

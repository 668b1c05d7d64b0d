#!/usr/bin/env python3
"""Writes the game's launcher icon in the sizes a desktop menu asks for: a golden star
with a trail of stardust on an evening-sky tile, in the interface's own shading.

    python3 tools/make_icons.py [OUT_DIR]

Writes, under OUT_DIR (default: the repository's packaging/icons/):
  stardust-riders-<N>.png     for N = 16, 24, 32, 48, 64, 128 and 256
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_sprites import coverage, fill, png, render, shaded, shadow, soft  # noqa: E402
from ui_sprites.shapes import box, circle, star  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "packaging", "icons")
SIZES = (16, 24, 32, 48, 64, 128, 256)

SKY_TOP = (0.13, 0.10, 0.34)
SKY_BOTTOM = (0.74, 0.42, 0.64)
GOLD = (1.0, 0.80, 0.22)
GLOW = (1.0, 0.86, 0.62)
TILE = box(0.9, 0.9, 0.36)


def sky(shape):
    """The tile, evening sky from indigo at the top to rose at the bottom."""
    def layer(x, y, pixel):
        t = 0.5 - 0.5 * y
        colour = tuple(a + (b - a) * t for a, b in zip(SKY_TOP, SKY_BOTTOM))
        return (*colour, coverage(shape(x, y), pixel))
    return layer


def glow(cx, cy, radius, alpha):
    def layer(x, y, pixel):
        d = math.hypot(x - cx, y - cy)
        return (*GLOW, alpha * soft(d, radius))
    return layer


def tinted(layer, colour):
    """A grey shaded layer multiplied by a colour, as the interface tints its sprites."""
    def tint(x, y, pixel):
        v, _, _, a = layer(x, y, pixel)
        return (v * colour[0], v * colour[1], v * colour[2], a)
    return tint


def stardust():
    """Sparkles trailing down and left from the star, smaller as they fall behind."""
    layers = []
    for k in range(5):
        t = (k + 1) / 6.0
        x, y = 0.12 - 0.78 * t, -0.06 - 0.62 * t * t
        size = 0.12 * (1 - 0.6 * t)
        layers.append(fill(star(x, y, size, size * 0.35, 4), (1.0, 0.95, 0.85, 0.95 - 0.4 * t)))
    layers.append(fill(circle(0.035, -0.62, 0.52), (1, 1, 1, 0.8)))
    layers.append(fill(circle(0.025, 0.62, -0.58), (1, 1, 1, 0.6)))
    return layers


def icon_layers():
    shape = star(0.1, 0.12, 0.56, 0.25, 5, round_by=0.04)
    return ([shadow(TILE, 0.04, 0.08, 0.35), sky(TILE), glow(0.1, 0.12, 0.8, 0.45)] + stardust() +
            [shadow(shape, 0.04, 0.1, 0.4), tinted(shaded(shape), GOLD)])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out, exist_ok=True)
    layers = icon_layers()
    for size in SIZES:
        with open(os.path.join(out, "stardust-riders-%d.png" % size), "wb") as f:
            f.write(png(size, size, render(size, layers)))


if __name__ == "__main__":
    main()

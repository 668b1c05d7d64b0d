#!/usr/bin/env python3
"""Writes the world's tileable textures as PNG files.

    python3 tools/make_textures.py [CONTENT_DIR]

Writes, under CONTENT_DIR (default: the repository's content/), textures/:
  grass.png   the meadow's grass (the terrain)
  ground.png  bare earth with pebbles (banks and hollows)
  path.png    the dirt track, running along u and fading out at its edges across v
  water.png   rippling water, for scrolling along u
  bark.png    tree bark, its fibres running along v
  glow_trail.png  the glowing path of light, flowing along u and fading at its edges

The patterns are in tools/texgen/patterns.py; the noise is deterministic, so every run
writes the same images.
"""
import os
import sys

from texgen import patterns
from texgen.png import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

TEXTURES = {"grass": (patterns.grass, 256), "ground": (patterns.ground, 128), "path": (patterns.path, 128),
            "water": (patterns.water, 128), "bark": (patterns.bark, 128),
            "glow_trail": (patterns.glow_trail, 128)}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    for name, (pattern, size) in TEXTURES.items():
        pixels = [[pattern(x / size, y / size) for x in range(size)] for y in range(size)]
        write_png(root, "textures/%s.png" % name, size, size, pixels)


if __name__ == "__main__":
    main()

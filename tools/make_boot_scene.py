#!/usr/bin/env python3
"""Writes the boot scene: the splash with the loading bar, whose controller loads the main
menu in the background and lets it take over once the bar is full.

    python3 tools/make_boot_scene.py [CONTENT_DIR]

Writes, under CONTENT_DIR (default: the repository's content/):
  scenes/boot.json            a canvas with the splash (sky, stars, title) and the
                              loading indicator (tools/menugen/loading.py)
  textures/boot/sky.png       the splash's soft evening sky with a glow behind the title
  textures/boot/star.png      a soft round sparkle
"""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenegen.content import ROOT, comp, obj, write  # noqa: E402
from menugen.loading import loader  # noqa: E402
from scenegen.graphics_quality import graphics_settings  # noqa: E402

SKY = "textures/boot/sky.png"
STAR = "textures/boot/star.png"
MAIN_MENU = 1
# Long enough for the splash to register, short enough that the game starts promptly.
WAIT_BEFORE_LOAD = 0.3
TOP = (0.13, 0.10, 0.34)
BOTTOM = (0.62, 0.40, 0.66)
GLOW = (1.0, 0.86, 0.62)


def png(width, height, pixel):
    """A PNG of 8-bit RGBA rows; `pixel(x, y)` gives four floats 0..1, y from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # filter type 0: the row as it is
        for x in range(width):
            rows.extend(max(0, min(255, round(c * 255))) for c in pixel(x, y))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def sky(x, y, size=128):
    """Evening sky from indigo to violet, brighter round a glow above the middle."""
    u, v = (x + 0.5) / size, (y + 0.5) / size
    colour = mix(TOP, BOTTOM, v * v * (3 - 2 * v))
    glow = math.exp(-(((u - 0.5) / 0.32) ** 2 + ((v - 0.42) / 0.22) ** 2))
    return (*mix(colour, GLOW, 0.45 * glow), 1.0)


def star(x, y, size=32):
    """White, fading out from the middle, with a faint four-pointed glint."""
    dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
    core = math.exp(-(dx * dx + dy * dy) / 0.08)
    glint = math.exp(-abs(dx * dy) / 0.004) * max(0.0, 1 - math.hypot(dx, dy))
    return (1.0, 1.0, 1.0, min(1.0, core + 0.6 * glint))


def write_png(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def stretch(overhang=0):
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[overhang, overhang])


def box(anchor, position, size):
    return comp("RectTransform", anchorMin=anchor, anchorMax=anchor, anchoredPosition=position, sizeDelta=size)


def text(name, words, size, anchor, position, width, colour, bold=False):
    return obj(name, [box(anchor, position, [width, size * 1.6]),
                      comp("Text", text=words, fontSize=size, color=colour, alignment="MiddleCenter",
                           fontStyle="Bold" if bold else "Normal", raycastTarget=False)])


def stars():
    """Sparkles scattered over the sky, the same every run."""
    seed, out = 7, []
    for i in range(18):
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        u = (seed % 1000) / 1000
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        v = 0.35 + 0.6 * (seed % 1000) / 1000
        size = 26 + (seed // 1000) % 3 * 14
        out.append(obj("Star%d" % i, [box([u, v], [0, 0], [size, size]),
                                      comp("Image", sprite=STAR, color=[1, 1, 1, 0.85], raycastTarget=False)]))
    return out


def splash():
    return obj("Canvas", [comp("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=1)], [
        # A little past the screen's edges: the texture's outer rows, blended with the
        # far side when it is drawn, lie off screen.
        obj("Sky", [stretch(12), comp("Image", sprite=SKY, raycastTarget=False)], stars()),
        text("TitleShadow", "Stardust Riders", 132, [0.5, 0.58], [5, -7], 1600, [0.1, 0.05, 0.25, 0.5], True),
        text("Title", "Stardust Riders", 132, [0.5, 0.58], [0, 0], 1600, [1, 0.96, 0.86, 1], True),
        text("Tagline", "Ride where the stars fall", 48, [0.5, 0.46], [0, 0], 1200, [1, 0.9, 0.95, 0.9]),
        loader("/Canvas/Loading", (0, -330), IsCircleLoadingEnable=False, IsSceneLoader=True, SceneIndex=MAIN_MENU,
               WaiteToLoadScene=WAIT_BEFORE_LOAD),
    ])


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    write(root, "scenes/boot.json", {"objects": [splash(), graphics_settings()]})
    write_png(root, SKY, png(128, 128, sky))
    write_png(root, STAR, png(32, 32, star))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the interface sprites: button and panel backgrounds for nine-slice
stretching, the HUD's icons, the joystick, the tutorial's hand, confetti and a glow.

    python3 tools/make_ui_sprites.py [CONTENT_DIR]

Writes content/textures/ui/*.png (or under CONTENT_DIR). Shapes are signed distance
fields in a square of -1..1 (y up), shaded with analytic coverage, so every edge is
smooth and the same bytes come out on every run.

Backgrounds, icons and the joystick are drawn in white and greys: the HUD tints them
with its palette (an image's colour multiplies its sprite). The coin, the star, the
hand and the confetti carry their own colours, and so do the shop's faces: one badge
per rider (scenegen/roster.py), its horse's head in profile on the rider's colours.
"""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_sprites.shapes import box, capsule, circle, cut, grow, polygon, rotate, star, union  # noqa: E402
from ui_sprites import icons  # noqa: E402
from modelgen.palette import HORSES, RIDERS as LOOKS  # noqa: E402
from scenegen.roster import RIDERS  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_ROOT = os.path.join(HERE, "..", "content")


# --- Writing -------------------------------------------------------------------------

def png(width, height, rows):
    """An RGBA PNG: rows of (r, g, b, a) floats 0..1, top row first; filter 0."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((to_byte(r), to_byte(g), to_byte(b), to_byte(a)))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def to_byte(v):
    return max(0, min(255, int(round(v * 255))))


# --- Shading -------------------------------------------------------------------------

def coverage(d, pixel):
    """How much of a pixel a shape covers, from its distance in field units."""
    return max(0.0, min(1.0, 0.5 - d / pixel))


def soft(d, width):
    """A soft falloff outside a shape (its shadow or glow), 1 inside."""
    if d <= 0:
        return 1.0
    t = max(0.0, 1.0 - d / width)
    return t * t * (3 - 2 * t)


def over(dst, src):
    """Source-over compositing of straight-alpha colours."""
    sr, sg, sb, sa = src
    dr, dg, db, da = dst
    a = sa + da * (1 - sa)
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = lambda s, d: (s * sa + d * da * (1 - sa)) / a  # noqa: E731
    return (mix(sr, dr), mix(sg, dg), mix(sb, db), a)


def render(size, layers):
    """Rows of pixels from layers, bottom first; each layer maps a field point and the
    pixel's size in field units to a colour with alpha."""
    pixel = 2.0 / size
    rows = []
    for j in range(size):
        y = 1 - (j + 0.5) * pixel
        row = []
        for i in range(size):
            x = (i + 0.5) * pixel - 1
            c = (0.0, 0.0, 0.0, 0.0)
            for layer in layers:
                c = over(c, layer(x, y, pixel))
            row.append(c)
        rows.append(row)
    return rows


def fill(shape, color):
    def layer(x, y, pixel):
        return (*color[:3], color[3] * coverage(shape(x, y), pixel))
    return layer


def shadow(shape, offset=0.06, width=0.12, alpha=0.35):
    """A soft dark shadow of the shape, dropped below it."""
    def layer(x, y, pixel):
        return (0.0, 0.0, 0.0, alpha * soft(shape(x, y + offset), width))
    return layer


def shaded(shape, top=1.0, bottom=0.78, rim=0.06, rim_shade=0.62):
    """A bevelled face: light at the top, darker at the bottom, with a darker lip along
    the lower edge, so a tinted button looks raised."""
    def layer(x, y, pixel):
        d = shape(x, y)
        a = coverage(d, pixel)
        if a <= 0:
            return (0.0, 0.0, 0.0, 0.0)
        lip = shape(x, y - rim) > 0  # near the lower edge: the lip
        v = rim_shade if lip else bottom + (top - bottom) * (0.5 + 0.5 * y)
        shine = 0.12 * coverage(-d - 0.09, pixel) * max(0.0, y - 0.35) / 0.65
        v = min(1.0, v + shine)
        return (v, v, v, a)
    return layer


# --- Sprites -------------------------------------------------------------------------

def background(radius, size, shade):
    """A rounded rectangle filling most of the square, with a shadow below."""
    shape = box(0.86, 0.84, radius, dy=0.04)
    layers = [shadow(shape, 0.07, 0.1, 0.4), shaded(shape, *shade)]
    return size, layers


def icon(shape):
    """A white icon with a soft dark outline that reads on any button colour."""
    return 96, [shadow(shape, 0.03, 0.12, 0.45), fill(shape, (1, 1, 1, 1))]


def coin():
    gold = circle(0.86)
    inner = circle(0.62)
    mark = star(0, 0, 0.42, 0.19, 5)
    return 96, [shadow(gold, 0.05, 0.1, 0.4), fill(gold, (0.86, 0.55, 0.08, 1)),
                fill(circle(0.8, dy=0.03), (1.0, 0.78, 0.16, 1)),
                fill(inner, (0.96, 0.66, 0.1, 1)), fill(mark, (1.0, 0.9, 0.45, 1)),
                fill(capsule(-0.45, 0.42, -0.2, 0.62, 0.06), (1, 1, 0.9, 0.8))]


def gold_star():
    s = star(0, -0.04, 0.92, 0.42, 5, round_by=0.05)
    return 128, [shadow(s, 0.05, 0.1, 0.4), fill(s, (0.95, 0.6, 0.05, 1)),
                 fill(star(0, 0.0, 0.78, 0.34, 5, round_by=0.04), (1.0, 0.84, 0.2, 1)),
                 fill(capsule(-0.2, 0.42, -0.05, 0.6, 0.05), (1, 1, 0.9, 0.85))]


def joystick_base():
    plate = circle(0.94)
    ring = cut(circle(0.94), circle(0.8))
    arrows = union(*[rotate(polygon([(-0.12, 0.6), (0.12, 0.6), (0, 0.74)]), k * math.pi / 2)
                     for k in range(4)])
    return 256, [fill(plate, (1, 1, 1, 0.28)), fill(ring, (1, 1, 1, 0.75)), fill(arrows, (1, 1, 1, 0.8))]


def joystick_knob():
    knob = circle(0.86, dy=0.04)
    return 128, [shadow(knob, 0.08, 0.12, 0.45), shaded(knob, 1.0, 0.8, 0.08, 0.6)]


def hand():
    """A white-gloved pointing hand, finger up, with a dark outline."""
    finger = capsule(-0.08, 0.2, -0.08, 0.86, 0.14)
    palm = box(0.34, 0.3, 0.2, dx=0.06, dy=-0.14)
    knuckles = union(*[circle(0.12, dx=0.08 + 0.16 * k, dy=0.1) for k in range(3)])
    thumb = capsule(-0.3, -0.1, -0.5, 0.16, 0.12)
    cuff = box(0.3, 0.12, 0.06, dx=0.06, dy=-0.56)
    glove = union(finger, palm, knuckles, thumb)
    outline = grow(union(glove, cuff), 0.07)
    return 128, [shadow(outline, 0.04, 0.1, 0.4), fill(outline, (0.16, 0.14, 0.3, 1)),
                 fill(glove, (1, 0.97, 0.92, 1)), fill(cuff, (0.3, 0.62, 1.0, 1))]


def glow():
    def layer(x, y, pixel):
        r = math.hypot(x, y)
        t = max(0.0, 1 - r)
        return (1, 1, 1, t * t)
    return 128, [layer]


def confetti(shape):
    return 32, [fill(shape, (1, 1, 1, 1))]


def face(rider):
    """A round badge: the rider's tunic with its trim round the rim, and the horse's
    head looking right, its mane down the neck (a horn on a unicorn)."""
    look, coat = LOOKS[rider.look], HORSES[rider.coat]
    badge = circle(0.9)
    head = union(polygon([(-0.42, -0.72), (-0.46, -0.05), (-0.12, 0.5), (0.18, 0.42), (0.62, 0.02),
                          (0.66, -0.22), (0.42, -0.3), (0.06, -0.14), (0.1, -0.72)]),
                 capsule(0.44, -0.12, 0.6, -0.14, 0.12))
    ear = polygon([(-0.16, 0.44), (-0.06, 0.72), (0.06, 0.44)])
    mane = union(capsule(-0.42, -0.62, -0.36, 0.02, 0.1), capsule(-0.36, 0.02, -0.1, 0.46, 0.1))
    layers = [shadow(badge, 0.05, 0.1, 0.4), fill(badge, (*look["trim"], 1)),
              fill(circle(0.78), (*look["tunic"], 1)),
              shadow(head, 0.03, 0.08, 0.35), fill(union(head, ear), (*coat["coat"], 1)),
              fill(capsule(0.5, -0.14, 0.62, -0.16, 0.1), (*coat["muzzle"], 1)),
              fill(mane, (*coat["mane"][0], 1)), fill(circle(0.07, dx=0.18, dy=0.14), (0.13, 0.1, 0.16, 1))]
    if "horn" in coat:
        layers.append(fill(polygon([(0.02, 0.46), (0.3, 0.84), (0.16, 0.4)]), (*coat["horn"], 1)))
    return 128, layers


def sprites():
    yield "button", background(0.36, 96, (1.0, 0.8, 0.1, 0.6))
    yield "round_button", background(0.84, 128, (1.0, 0.8, 0.1, 0.6))
    yield "panel", background(0.3, 128, (1.0, 0.9, 0.0, 0.9))
    yield "pill", background(0.84, 96, (0.95, 0.85, 0.0, 0.85))
    for name, shape in icons.ICONS.items():
        yield "icon_" + name, icon(shape)
    yield "coin", coin()
    yield "star", gold_star()
    yield "joystick_base", joystick_base()
    yield "joystick_knob", joystick_knob()
    yield "hand", hand()
    yield "glow", glow()
    yield "confetti_square", confetti(box(0.7, 0.7, 0.1))
    yield "confetti_strip", confetti(rotate(box(0.3, 0.9, 0.15), 0.5))
    yield "confetti_dot", confetti(circle(0.8))
    for rider in RIDERS:
        yield "face_" + rider.key, face(rider)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_ROOT
    folder = os.path.join(root, "textures", "ui")
    os.makedirs(folder, exist_ok=True)
    for name, (size, layers) in sprites():
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(size, size, render(size, layers)))


if __name__ == "__main__":
    main()

"""The sample promotion pictures: banners (480x120) of three made-up apps, one of them
an animated GIF, and square icons (192x192), each a bright, rounded card."""
import math

from texgen.patterns import mix, smoothstep
from .font import text_mask

BANNER = (480, 120)
ICON = 192


def rounded_box(x, y, w, h, r):
    """Coverage (0..1) of a rounded rectangle filling the w x h picture, for antialiased edges."""
    qx = abs(x + 0.5 - w / 2) - (w / 2 - r)
    qy = abs(y + 0.5 - h / 2) - (h / 2 - r)
    d = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return 1 - smoothstep(-1, 0.5, d)


def star(x, y, cx, cy, radius, points=5, turn=0.0):
    """Coverage of a star shape centred at (cx, cy)."""
    a = math.atan2(y - cy, x - cx) - turn
    d = math.hypot(x - cx, y - cy)
    # From a tip (0) to the notch between two tips (1).
    t = abs((a % (2 * math.pi / points)) - math.pi / points) / (math.pi / points)
    edge = radius * (1 - t) * 0.45 + radius * t
    return 1 - smoothstep(edge - 1, edge + 1, d)


def disc(x, y, cx, cy, r):
    return 1 - smoothstep(r - 1, r + 1, math.hypot(x - cx, y - cy))


def card(w, h, shade, x, y, border=(1, 1, 1)):
    """A picture's frame: `shade` inside a white rim with rounded corners."""
    outer = rounded_box(x, y, w, h, 22)
    inner = rounded_box(x - 5, y - 5, w - 10, h - 10, 18) if 5 <= x < w - 5 and 5 <= y < h - 5 else 0
    colour = mix(border, shade, inner)
    return colour + (outer,)


def titled(pixels, mask, colour, shadow=(0.1, 0.05, 0.25)):
    """Paints the title mask with a drop shadow two pixels down and right."""
    for (x, y) in mask:
        if (x + 3, y + 3) not in mask:
            pixels[(x + 3, y + 3)] = shadow
    for p in mask:
        pixels[p] = colour


def meadow(x, y, w, h):
    """Sky over rolling green hills with a sun, for a farm game."""
    sky = mix((0.45, 0.75, 1.0), (0.85, 0.95, 1.0), y / h)
    hill = h * 0.62 + 10 * math.sin(x * 0.035) + 6 * math.sin(x * 0.09 + 1)
    colour = sky if y < hill else mix((0.45, 0.8, 0.3), (0.3, 0.62, 0.22), (y - hill) / (h - hill + 1))
    return mix(colour, (1.0, 0.85, 0.3), disc(x, y, w * 0.86, h * 0.3, 20))


def sunset(x, y, w, h):
    """A warm sunset over the sea, for a pony racing game."""
    sky = mix((1.0, 0.55, 0.35), (1.0, 0.85, 0.5), y / (h * 0.6))
    if y > h * 0.6:
        sky = mix((0.25, 0.5, 0.85), (0.15, 0.3, 0.65), (y - h * 0.6) / (h * 0.4))
    return mix(sky, (1.0, 0.95, 0.7), disc(x, y, w * 0.84, h * 0.6, 30) * (1 if y < h * 0.6 else 0.4))


def night(x, y, w, h, frame, frames):
    """A violet night sky whose stars twinkle in turn, banded so it fits a GIF palette."""
    band = int(y / h * 12) / 12
    colour = mix((0.18, 0.1, 0.4), (0.45, 0.2, 0.6), band)
    for i, (sx, sy, r) in enumerate(((0.62, 0.3, 14), (0.75, 0.62, 10), (0.88, 0.28, 16), (0.94, 0.7, 8),
                                     (0.55, 0.72, 7))):
        glow = 0.5 + 0.5 * math.cos(2 * math.pi * (frame / frames + i / 5))
        cover = star(x, y, sx * w, sy * h, r * (0.7 + 0.5 * glow), turn=frame * 0.2)
        colour = mix(colour, (1.0, 0.9, 0.4) if glow > 0.5 else (1.0, 1.0, 0.85), round(cover * 4) / 4)
    return colour


def banner(background, title, colour):
    """Rows of RGBA pixels of a banner with `title` on the left."""
    w, h = BANNER
    mask, tw, th = _title_mask(title, 5, 24, (h - 35) // 2)
    painted = {}
    titled(painted, mask, colour)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            shade = painted.get((x, y)) or background(x, y, w, h)
            row.append(card(w, h, shade, x, y))
        rows.append(row)
    return rows


def _title_mask(title, scale, left, top):
    mask, tw, th = text_mask(title, scale)
    return {(x + left, y + top) for x, y in mask}, tw, th


def gif_banner(title, frames):
    """Frames of palette indices and the palette of the animated banner."""
    w, h = BANNER
    mask, _, _ = _title_mask(title, 5, 24, (h - 35) // 2)
    painted = {}
    titled(painted, mask, (1.0, 1.0, 1.0))
    palette, lookup, out = [], {}, []
    for f in range(frames):
        indices = []
        for y in range(h):
            for x in range(w):
                shade = painted.get((x, y)) or night(x, y, w, h, f, frames)
                r, g, b, a = card(w, h, shade, x, y)
                # Corners fade into the menu's sky blue: a GIF has no partial transparency.
                rgb = tuple(int(round(c * 255)) for c in mix((0.72, 0.84, 0.96), (r, g, b), round(a * 3) / 3))
                if rgb not in lookup:
                    lookup[rgb] = len(palette)
                    palette.append(rgb)
                indices.append(lookup[rgb])
        out.append((indices, 12))
    assert len(palette) <= 256, len(palette)
    return palette, out


def icon(shade_top, shade_bottom, symbol, symbol_colour):
    """Rows of RGBA pixels of a square app icon with a symbol in the middle."""
    rows = []
    for y in range(ICON):
        row = []
        for x in range(ICON):
            shade = mix(shade_top, shade_bottom, y / ICON)
            shade = mix(shade, symbol_colour, symbol(x, y))
            row.append(card(ICON, ICON, shade, x, y))
        rows.append(row)
    return rows


def icon_star(x, y):
    return star(x, y, ICON / 2, ICON / 2 + 4, 62, turn=-math.pi / 2)


def icon_flower(x, y):
    c = ICON / 2
    petals = max(disc(x, y, c + 34 * math.cos(a), c + 34 * math.sin(a), 26)
                 for a in (i * 2 * math.pi / 6 for i in range(6)))
    return max(petals * 0.85, disc(x, y, c, c, 22))


def icon_horseshoe(x, y):
    c = ICON / 2
    d = math.hypot(x - c, y - c + 6)
    ring = smoothstep(36, 38, d) * (1 - smoothstep(58, 60, d))
    return ring if y < c + 30 else ring * (1 - smoothstep(c + 30, c + 34, y))

"""The Path of Light level's props: the glowing stones that line the path, the tall
star crystals round its end, and the signposts that point the rider to the horse."""
import math

from meshgen.mesh import Mesh, faceted, rotation
from meshgen.noise import hash01
from meshgen.shapes import box, lathe

from . import palette as p

# The glow's colours, from the cool foot of a crystal to its warm bright tip.
GLOW_FOOT = (0.35, 0.55, 1.0)
GLOW_TIP = (1.0, 0.95, 0.7)
STAR = (1.0, 0.86, 0.4)


def _crystal(seed, radius, height, sides):
    """A cut crystal: a few flat faces rising from a wide foot to a point, leaning a
    little, coloured from the cool foot to the warm tip."""
    wobble = 0.85 + 0.3 * hash01(seed, 1)
    profile = [(0.0, 0.0), (radius * 0.8, 0.0), (radius, height * 0.15), (radius * wobble * 0.75, height * 0.7),
               (0.0, height)]
    lean = rotation("z", 8 * (hash01(seed, 2) - 0.5))
    body = faceted(lathe(profile, (1, 1, 1), sides)).transformed(lean)
    return body.painted(lambda pos, n: p.mix(GLOW_FOOT, GLOW_TIP, min(max(pos[1] / height, 0.0), 1.0)))


def glow_stone():
    """A cluster of three small crystals, knee high, set along the path's edges."""
    parts = []
    for k, (x, z, size) in enumerate(((0.0, 0.0, 1.0), (0.22, 0.1, 0.6), (-0.15, 0.18, 0.5))):
        piece = _crystal(40 + k, 0.14 * size, 0.6 * size, 5)
        parts.append(piece.transformed(rotation("y", 70 * k)).moved((x, 0.0, z)))
    return Mesh().merge(*parts)


def star_crystal():
    """A tall crystal with a gold star floating above it, round the path's end."""
    body = _crystal(50, 0.35, 2.4, 6)
    star = Mesh()
    for side in (-1, 1):
        middle = star.vertex((0, 0, side * 0.05), (0, 0, side), color=p.SHINE)
        ring = []
        for k in range(10):
            a = 2 * math.pi * k / 10
            r = 0.38 if k % 2 == 0 else 0.16
            ring.append(star.vertex((r * math.sin(a), r * math.cos(a), 0), (0, 0, side), color=STAR))
        for k in range(10):
            a, b = ring[k], ring[(k + 1) % 10]
            star.triangles.append((middle, b, a) if side > 0 else (middle, a, b))
    return body.merge(star.moved((0, 2.95, 0)))


def signpost():
    """A wooden post with an arrow board pointing along +x and a crystal on top."""
    parts = [box((0, 0.8, 0), (0.14, 1.6, 0.14), p.WOOD)]
    board = p.mix(p.WOOD, (1, 1, 1), 0.2)
    parts.append(box((0.35, 1.3, 0.09), (0.8, 0.26, 0.05), board))
    tip = Mesh()
    corners = [(0.75, 1.45), (0.98, 1.3), (0.75, 1.15)]
    for side in (0.065, 0.115):
        base = len(tip.positions)
        for x, y in corners:
            tip.vertex((x, y, side), (0, 0, 1 if side > 0.1 else -1), color=board)
        tip.triangles.append((base, base + 2, base + 1) if side > 0.1 else (base, base + 1, base + 2))
    parts.append(tip)
    parts.append(box((0.4, 1.3, 0.12), (0.5, 0.06, 0.02), GLOW_TIP))
    parts.append(_crystal(60, 0.08, 0.3, 5).moved((0, 1.6, 0)))
    return Mesh().merge(*parts)


def models():
    """The level's models by file name."""
    return {"glow_stone": glow_stone(), "star_crystal": star_crystal(), "signpost": signpost()}

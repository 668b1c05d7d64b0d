"""Props: the coin and a fence section."""
import math

from meshgen.mesh import Mesh, rotation
from meshgen.noise import hash01
from meshgen.shapes import box, lathe

from . import palette as p


def coin():
    """A gold coin standing up, facing z, with a raised rim and a star on each face."""
    profile = [(0.0, 0.028), (0.24, 0.028), (0.265, 0.045), (0.32, 0.045), (0.35, 0.0), (0.32, -0.045),
               (0.265, -0.045), (0.24, -0.028), (0.0, -0.028)]
    disc = lathe(profile, p.GOLD, 20)
    rim = lambda pos, _: p.mix(p.GOLD, (1, 1, 1), 0.3) if math.hypot(pos[0], pos[2]) > 0.25 else p.GOLD
    parts = [disc.painted(rim)]
    for side in (-1, 1):
        star = Mesh()
        middle = star.vertex((0, side * 0.036, 0), (0, side, 0), color=(1.0, 0.95, 0.6))
        ring = []
        for k in range(10):
            a = 2 * math.pi * k / 10
            r = 0.16 if k % 2 == 0 else 0.07
            ring.append(star.vertex((r * math.sin(a), side * 0.032, r * math.cos(a)), (0, side, 0),
                                    color=(1.0, 0.9, 0.45)))
        for k in range(10):
            a, b = ring[k], ring[(k + 1) % 10]
            star.triangles.append((middle, a, b) if side > 0 else (middle, b, a))
        parts.append(star)
    return Mesh().merge(*parts).transformed(rotation("x", 90)).moved((0, 0.5, 0))


def fence():
    """Two posts and two rails, 2 m along x."""
    parts = []
    for k, x in enumerate((-1.0, 1.0)):
        shade = p.mix(p.WOOD, (0, 0, 0), 0.1 * hash01(2, k))
        parts.append(box((x, 0.5, 0), (0.14, 1.0, 0.14), shade))
        parts.append(box((x, 1.02, 0), (0.1, 0.06, 0.1), p.mix(shade, (1, 1, 1), 0.15), rotation("y", 45)))
    for k, y in enumerate((0.45, 0.8)):
        parts.append(box((0, y, 0.08), (2.3, 0.11, 0.05), p.mix(p.WOOD, (1, 1, 1), 0.08 + 0.08 * hash01(3, k))))
    return Mesh().merge(*parts)

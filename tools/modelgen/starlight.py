"""The Broken Starlight level's props: the magic stick, the net that holds the
unicorn, the pieces it bursts into, the glow round the stick and the laser beam's
sparks."""
import math

from meshgen.mesh import Mesh, rotation, two_sided
from meshgen.noise import hash01
from meshgen.shapes import ellipsoid, rounded_path, tube

from . import palette as p

STICK_WOOD = (0.72, 0.5, 0.9)
STAR = (1.0, 0.92, 0.45)
NET = (0.62, 0.4, 1.0)
NET_KNOT = (1.0, 0.75, 0.95)
GLOW = (1.0, 0.9, 0.55)


def star_shape(radius, depth, colour, points=5):
    """A puffy star facing z, `depth` thick at its middle."""
    out = Mesh()
    for side in (-1, 1):
        middle = out.vertex((0, 0, side * depth), (0, 0, side), color=p.mix(colour, (1, 1, 1), 0.35))
        ring = []
        for k in range(2 * points):
            a = math.pi * k / points
            r = radius if k % 2 == 0 else radius * 0.45
            ring.append(out.vertex((r * math.sin(a), r * math.cos(a), 0), (math.sin(a), math.cos(a), side * 0.6),
                                   color=colour))
        for k in range(2 * points):
            a, b = ring[k], ring[(k + 1) % (2 * points)]
            out.triangles.append((middle, b, a) if side > 0 else (middle, a, b))
    return out


def magic_stick():
    """A twisted wand lying along z, grip at the origin, a star at its tip (z 0.9)."""
    spine = [(0.012 * math.sin(k * 1.3), 0.012 * math.cos(k * 1.3), 0.09 * k) for k in range(10)]
    radii = [(0.035 - 0.002 * k,) * 2 for k in range(10)]
    wood = rounded_path(spine, radii)
    shaft = tube(wood, STICK_WOOD, 8).painted(
        lambda pos, n: p.mix(STICK_WOOD, (1, 1, 1), 0.25 + 0.25 * math.sin(pos[2] * 40)))
    grip = ellipsoid((0, 0, 0.08), (0.05, 0.05, 0.12), p.mix(p.GOLD, p.WOOD, 0.4), 10, 6)
    star = star_shape(0.13, 0.04, STAR).moved((0, 0, 0.92))
    gem = ellipsoid((0, 0, 0.92), (0.05, 0.05, 0.05), (1.0, 1.0, 0.9), 8, 5)
    return Mesh().merge(shaft, grip, star, gem)


def glow_disc(segments=24):
    """A soft round glow lying flat: bright in the middle, fading out at the rim (the
    level draws it additive, so the rim vanishes into the grass)."""
    out = Mesh()
    middle = out.vertex((0, 0, 0), (0, 1, 0), (0.5, 0.5), GLOW)
    ring = [out.vertex((math.cos(2 * math.pi * k / segments), 0, math.sin(2 * math.pi * k / segments)), (0, 1, 0),
                       (0.5, 0.5), (0, 0, 0)) for k in range(segments)]
    for k in range(segments):
        out.triangles.append((middle, ring[(k + 1) % segments], ring[k]))
    return two_sided(out)


def beacon(height=6.0, segments=12):
    """A tall thin cone of light standing up from the stick, seen from across the
    meadow: bright at its foot, gone at its top."""
    out = Mesh()
    for k in range(segments):
        a = 2 * math.pi * k / segments
        x, z = math.cos(a), math.sin(a)
        out.vertex((0.25 * x, 0, 0.25 * z), (x, 0, z), (0, 0), GLOW)
        out.vertex((0.05 * x, height, 0.05 * z), (x, 0, z), (0, 1), (0, 0, 0))
    for k in range(segments):
        a, b = 2 * k, 2 * ((k + 1) % segments)
        out.triangles += [(a, b, b + 1), (a, b + 1, a + 1)]
    return two_sided(out)


def _strand(a, b, sag, colour):
    mid = tuple((x + y) / 2 for x, y in zip(a, b))
    mid = (mid[0] * (1 + sag), mid[1], mid[2] * (1 + sag))
    return tube([(a, 0.03, 0.03), (mid, 0.03, 0.03), (b, 0.03, 0.03)], colour, 4)


def _dome_point(radius, height, ring, rings, k, count):
    """A point of the net's dome: `ring` 0 at the top knot to `rings` at the ground."""
    t = ring / rings
    r = radius * math.sin(t * math.pi / 2)
    a = 2 * math.pi * (k + 0.5 * (ring % 2)) / count
    return (r * math.cos(a), height * math.cos(t * math.pi / 2) + 0.05, r * math.sin(a))


def net(radius=1.9, height=2.6, rings=4, count=10):
    """The magic net thrown over the unicorn: a dome of glowing cords knotted into
    diamonds, a knot at each crossing, pegged to the ground at the rim."""
    parts = []
    for ring in range(rings):
        for k in range(count):
            here = _dome_point(radius, height, ring, rings, k, count)
            # Each knot ties to the two below it, half a mesh either side.
            for step in (0, 1):
                there = _dome_point(radius, height, ring + 1, rings, k + (step if ring % 2 else -step), count)
                shade = p.mix(NET, (1, 1, 1), 0.2 * hash01(61, ring, k, step))
                parts.append(_strand(here, there, 0.04, shade))
            if ring or not k:
                parts.append(ellipsoid(here, (0.07, 0.07, 0.07), NET_KNOT, 4, 3))
    for k in range(count):
        x, _, z = _dome_point(radius, height, rings, rings, k, count)
        parts.append(ellipsoid((x, 0.1, z), (0.08, 0.16, 0.08), p.mix(NET_KNOT, p.GOLD, 0.5), 5, 3))
    return Mesh().merge(*parts)


def net_piece(seed):
    """A torn scrap of the net: a few knotted cords, flung away when the net bursts."""
    parts = []
    points = [(0.5 * (hash01(seed, k) - 0.5), 0.5 * (hash01(seed, k, 1) - 0.5), 0.5 * (hash01(seed, k, 2) - 0.5))
              for k in range(4)]
    for a, b in zip(points, points[1:]):
        parts.append(_strand(a, b, 0.0, p.mix(NET, (1, 1, 1), 0.3 * hash01(seed, 9))))
    for q in points:
        parts.append(ellipsoid(q, (0.06, 0.06, 0.06), NET_KNOT, 6, 4))
    return Mesh().merge(*parts).transformed(rotation("y", hash01(seed, 7) * 360))


def models():
    out = {"starlight_stick": magic_stick(), "starlight_glow": glow_disc(), "starlight_beacon": beacon(),
           "starlight_net": net()}
    for k in range(6):
        out["starlight_net_piece_%d" % k] = net_piece(70 + k)
    return out

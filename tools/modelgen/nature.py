"""Trees, rocks, grass tufts and flowers. Each stands on the ground at its origin."""
import math

from meshgen.mesh import Mesh, faceted, grid_surface, rotation, two_sided
from meshgen.noise import hash01, value_noise
from meshgen.shapes import ellipsoid, lathe, outward_faces, tube
from meshgen.vec import add, normalize

from . import palette as p

LEAVES = {"oak": [(0.2, 0.5, 0.2), (0.45, 0.75, 0.28)], "pine": [(0.1, 0.35, 0.22), (0.26, 0.58, 0.3)],
          "birch": [(0.42, 0.66, 0.22), (0.72, 0.88, 0.38)]}


def trunk(height, radius, flare):
    """A trunk flaring into roots, its texture wrapping once round it."""
    profile = [(0.0, -0.1), (radius * flare, -0.1), (radius * (1 + (flare - 1) * 0.4), 0.25)]
    profile += [(radius * (1 - 0.35 * k / 4), height * k / 4) for k in range(1, 5)] + [(0.0, height + 0.05)]
    return lathe(profile, (1, 1, 1), 9)


def foliage(blobs, colours, seed, segments=10, rings=7):
    """A crown of overlapping leaf balls, darker below and towards the inside."""
    low = min(c[1] - r for c, r in blobs)
    high = max(c[1] + r for c, r in blobs)
    parts = []
    for k, (centre, radius) in enumerate(blobs):
        tint = 0.85 + 0.3 * hash01(seed, k)
        ball = ellipsoid(centre, (radius, radius * 0.92, radius), colours[0], segments, rings)
        shade = lambda pos, n, t=tint: tuple(
            min(x * t, 1.0) for x in p.gradient(colours, (pos[1] - low) / (high - low) * 0.8 + 0.2 * n[1]))
        parts.append(ball.painted(shade))
    return Mesh().merge(*parts)


def oak():
    blobs = [((0, 3.7, 0), 1.55), ((1.1, 3.3, 0.3), 1.05), ((-1.05, 3.35, -0.2), 1.1), ((0.2, 3.3, 1.05), 1.0),
             ((-0.3, 3.4, -1.05), 1.0), ((0.5, 4.6, -0.3), 1.0), ((-0.6, 4.4, 0.5), 0.9)]
    return trunk(3.2, 0.3, 1.6), foliage(blobs, LEAVES["oak"], 1)


def pine():
    tiers = []
    for k in range(4):
        base, reach, tall = 1.3 + 0.95 * k, 1.7 - 0.36 * k, 1.7 - 0.15 * k
        profile = [(0.0, base - 0.05), (reach * 0.85, base - 0.02), (reach, base + 0.12),
                   (reach * 0.55, base + tall * 0.45), (reach * 0.2, base + tall * 0.85), (0.0, base + tall)]
        tiers.append(lathe(profile, LEAVES["pine"][0], 12))
    crown = Mesh().merge(*tiers)
    top = 1.3 + 0.95 * 3 + 1.25
    crown = crown.painted(lambda pos, n: p.gradient(LEAVES["pine"], pos[1] / top * 0.7 + 0.3 * max(n[1], 0)))
    return trunk(2.0, 0.2, 1.4), crown


def birch():
    stem = trunk(4.2, 0.16, 1.3)
    # White bark with dark marks in short bands.
    marks = lambda pos, _: (0.2, 0.18, 0.18) if value_noise(pos[1] * 4.0, math.atan2(pos[0], pos[2]) * 1.3,
                                                            7) > 0.72 else (0.95, 0.94, 0.9)
    blobs = [((0, 4.2, 0), 0.95), ((0.55, 3.6, 0.2), 0.75), ((-0.5, 3.7, -0.25), 0.75), ((0.1, 3.4, -0.55), 0.7),
             ((-0.15, 4.9, 0.2), 0.65), ((0.05, 3.5, 0.6), 0.65)]
    return stem.painted(marks), foliage(blobs, LEAVES["birch"], 3, 9, 6)


def rock(seed, size):
    """A rough stone, cut into flat faces, mossy on top."""
    ball = ellipsoid((0, size[1] * 0.35, 0), size, (1, 1, 1), 9, 6)

    def bump(q):
        d = normalize((q[0], q[1] - size[1] * 0.35, q[2]))
        k = 0.75 + 0.5 * value_noise(d[0] * 2.1 + 5, d[2] * 2.1 + d[1] * 1.3 + 5, seed)
        return (q[0] * k, max(size[1] * 0.35 + (q[1] - size[1] * 0.35) * k, -0.05), q[2] * k)
    stone = faceted(ball.transformed(bump))
    grey = (0.6, 0.6, 0.64)
    moss = (0.45, 0.62, 0.3)
    return stone.painted(lambda pos, n: p.mix(p.mix(grey, (0.85, 0.83, 0.8), hash01(seed, int(pos[0] * 40),
                                                                               int(pos[2] * 40)) * 0.4),
                                              moss, max(n[1] - 0.55, 0) * 1.6))


def grass_tuft(seed):
    """Blades curving out from a clump, dark at the root and light at the tip."""
    dark, light = (0.2, 0.48, 0.16), (0.55, 0.85, 0.32)
    blades = []
    for k in range(9):
        angle = 2 * math.pi * (k / 9 + 0.1 * hash01(seed, k))
        tall = 0.28 + 0.22 * hash01(seed, k, 1)
        lean = 0.12 + 0.12 * hash01(seed, k, 2)
        base = (0.07 * math.sin(angle), 0.0, 0.07 * math.cos(angle))
        out = (math.sin(angle), 0.0, math.cos(angle))
        side = (math.cos(angle), 0.0, -math.sin(angle))
        rows = []
        for s in range(4):
            t = s / 3
            width = 0.022 * (1 - t)
            centre = add(base, (out[0] * lean * t * t, tall * t, out[2] * lean * t * t))
            rows.append([add(centre, (side[0] * -width, 0, side[2] * -width)),
                         add(centre, (side[0] * width, 0, side[2] * width))])
        blade = grid_surface(rows, closed=False)
        blades.append(two_sided(blade).painted(lambda pos, _, h=tall: p.mix(dark, light, pos[1] / h)))
    return Mesh().merge(*blades)


def blossom(top, petal, seed):
    """Five round petals as one flat rosette round a raised middle, seen from both sides."""
    rosette = Mesh()
    middle = rosette.vertex(top, (0, 1, 0), color=p.mix(petal, (1, 1, 1), 0.4))
    rim = []
    for k in range(20):
        a = 2 * math.pi * (k / 20 + 0.05 * hash01(seed))
        r = 0.025 + 0.04 * abs(math.sin(a * 2.5))
        rim.append(rosette.vertex(add(top, (r * math.sin(a), -0.006, r * math.cos(a))), (0, 1, 0), color=petal))
    rosette.triangles = [(middle, rim[k], rim[(k + 1) % 20]) for k in range(20)]
    return [outward_faces(two_sided(rosette)), ellipsoid(add(top, (0, 0.004, 0)), (0.018, 0.012, 0.018),
                                                          (1.0, 0.85, 0.25), 5, 2)]


def flower(at, petal, height, seed):
    stem = tube([(at, 0.008, 0.008), (add(at, (0.02, height * 0.6, 0)), 0.007, 0.007),
                 (add(at, (0, height, 0)), 0.006, 0.006)], (0.3, 0.6, 0.22), 4)
    leaf = ellipsoid(add(at, (0.03, 0.05, 0)), (0.035, 0.006, 0.015), (0.3, 0.6, 0.22), 5, 2,
                     turn=rotation("z", 25))
    return [stem, leaf] + blossom(add(at, (0, height, 0)), petal, seed)


def flowers(petal, seed):
    """A little patch of flowers of one colour."""
    parts = []
    for k in range(4):
        a = 2 * math.pi * (k / 4 + 0.2 * hash01(seed, k))
        r = 0.25 * hash01(seed, k, 1)
        parts += flower((r * math.sin(a), 0, r * math.cos(a)), petal, 0.2 + 0.15 * hash01(seed, k, 2), seed + k)
    return Mesh().merge(*parts)

"""The Whispering level's props: the magical willow, its flower (a bud and the petals
that close over the horse), the thorn set that catches a horse in the dark, the
glowing stones of the stardust trail and the starry sky. Each stands at its origin."""
import math

from meshgen.mesh import Mesh, grid_surface, two_sided
from meshgen.noise import hash01
from meshgen.shapes import ellipsoid, lathe, rounded_path, tube

from . import palette as p
from .nature import foliage, trunk

WILLOW_LEAVES = [(0.16, 0.34, 0.36), (0.45, 0.78, 0.7)]
PETAL = [(0.62, 0.28, 0.82), (1.0, 0.72, 0.95)]
THORN = (0.2, 0.12, 0.2)
STARDUST = (0.75, 0.9, 1.0)
# Petals round the flower, and how far from its centre each is hinged (m).
PETALS = 6
PETAL_HINGE = 0.7


def willow():
    """The trunk, and the crown with its curtain of hanging strands."""
    blobs = [((0, 5.2, 0), 2.2), ((1.8, 4.7, 0.4), 1.5), ((-1.7, 4.8, -0.3), 1.6), ((0.3, 4.6, 1.8), 1.4),
             ((-0.4, 4.7, -1.8), 1.4), ((0.4, 6.2, -0.2), 1.4)]
    crown = foliage(blobs, WILLOW_LEAVES, 41, 8, 6)
    strands = []
    for k in range(14):
        a = 2 * math.pi * (k + 0.4 * hash01(42, k)) / 14
        reach = 2.6 + 0.6 * hash01(43, k)
        top = (reach * math.sin(a), 4.9, reach * math.cos(a))
        drop = 2.6 + 1.2 * hash01(44, k)
        out = 0.5 + 0.3 * hash01(45, k)
        points = [top, (top[0] * (1 + out / reach), top[1] - drop * 0.5, top[2] * (1 + out / reach)),
                  (top[0] * (1 + out * 1.2 / reach), top[1] - drop, top[2] * (1 + out * 1.2 / reach))]
        strand = tube(rounded_path(points, [(0.3, 0.1), (0.24, 0.08), (0.08, 0.04)], 2), WILLOW_LEAVES[0], 4)
        strands.append(strand.painted(lambda pos, n: p.gradient(WILLOW_LEAVES, (pos[1] - 1.0) / 4.5)))
    return trunk(4.6, 0.45, 1.8), Mesh().merge(crown, *strands)


def flower_bud():
    """The flower's heart: a glowing cushion the horse settles on, ringed by leaves."""
    cushion = lathe([(0.0, 0.0), (0.9, 0.05), (1.0, 0.2), (0.8, 0.35), (0.0, 0.4)], PETAL[1], 16)
    cushion = cushion.painted(lambda pos, n: p.mix((1.0, 0.95, 0.6), PETAL[1], math.hypot(pos[0], pos[2])))
    leaves = []
    for k in range(PETALS):
        a = 2 * math.pi * (k + 0.5) / PETALS
        tip = (2.4 * math.sin(a), 0.05, 2.4 * math.cos(a))
        leaves.append(tube(rounded_path([(0.0, 0.05, 0.0), tuple(v * 0.5 for v in tip), tip],
                                        [(0.05, 0.02), (0.45, 0.04), (0.05, 0.02)]), (0.25, 0.6, 0.35), 6))
    return Mesh().merge(cushion, *leaves)


def flower_petal():
    """One petal, hinged at its origin and reaching out along +z; tilted out a little
    so the flower stands open, and closing when turned about x towards the centre."""
    rows = []
    length, width = 3.2, 1.5
    for i in range(9):
        t = i / 8
        half = width * math.sin(math.pi * min(t * 1.15, 1.0)) * 0.5 + 0.02
        rise = 1.9 * t + 0.6 * t * t
        rows.append([(half * (2 * j / 6 - 1), rise + 0.25 * (2 * j / 6 - 1) ** 2, length * t * 0.55)
                     for j in range(7)])
    petal = grid_surface(rows, closed=False).painted(lambda pos, n: p.gradient(PETAL, pos[1] / 2.5))
    return two_sided(petal)


def thorns(closed):
    """The dark thorn set: vines lying low round the patch, or (`closed`) risen round
    whatever stands in it like a cage."""
    vines = []
    for k in range(8):
        a = 2 * math.pi * (k + 0.3 * hash01(51, k)) / 8
        r = 1.9 + 0.4 * hash01(52, k)
        if closed:
            points = [(r * math.sin(a + 0.25 * s), 0.05 + 0.55 * s * (1 + 0.2 * hash01(53, k)),
                       r * (1 - 0.12 * s) * math.cos(a + 0.25 * s)) for s in range(6)]
        else:
            points = [((r + 0.3 * s) * math.sin(a + 0.3 * s), 0.15 + 0.1 * math.sin(s + k),
                       (r + 0.3 * s) * math.cos(a + 0.3 * s)) for s in range(5)]
        radii = [(0.12 - 0.018 * s, 0.12 - 0.018 * s) for s in range(len(points))]
        vines.append(tube(rounded_path(points, radii, 2), THORN, 5))
        for s in range(1, len(points) - 1):
            q = points[s]
            vines.append(lathe([(0.07, 0.0), (0.0, 0.28)], (0.45, 0.2, 0.35), 5, q))
    return Mesh().merge(*vines)


def trail_stone(seed):
    """A small glowing crystal marking the trail."""
    tilt = (hash01(seed, 1) - 0.5) * 0.3
    crystal = lathe([(0.0, 0.0), (0.12, 0.08), (0.1, 0.35), (0.0, 0.48)], STARDUST, 6)
    crystal = crystal.transformed(lambda q: (q[0] + q[1] * tilt, q[1], q[2]))
    return Mesh().merge(crystal, ellipsoid((0, 0.02, 0), (0.2, 0.06, 0.2), (0.35, 0.35, 0.45), 8, 4))


def stars():
    """Small star quads on a dome far above the field, facing its centre."""
    out = Mesh()
    for k in range(420):
        a = 2 * math.pi * hash01(61, k)
        up = 0.17 + 0.83 * hash01(62, k) ** 2
        r = 100.0
        centre = (r * math.cos(math.asin(up)) * math.sin(a), r * up, r * math.cos(math.asin(up)) * math.cos(a))
        inward = tuple(-c / r for c in centre)
        side = (math.cos(a), 0.0, -math.sin(a))
        lift = (inward[1] * side[2] - inward[2] * side[1], inward[2] * side[0] - inward[0] * side[2],
                inward[0] * side[1] - inward[1] * side[0])
        size = 0.12 + 0.33 * hash01(63, k) ** 3
        shine = 0.6 + 0.4 * hash01(64, k)
        colour = p.mix((shine, shine, shine), (0.7, 0.8, 1.0), hash01(65, k) * 0.5)
        corners = [out.vertex(tuple(c + size * (u * s + v * l) for c, s, l in zip(centre, side, lift)), inward,
                              ((u + 1) / 2, (v + 1) / 2), colour)
                   for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        a0, b0, c0, d0 = corners
        out.triangles += [(a0, b0, c0), (a0, c0, d0)]
    return two_sided(out)


def models():
    """The level's models by file name."""
    out = {}
    out["willow_trunk"], out["willow_crown"] = willow()
    out["whisper_flower_bud"] = flower_bud()
    out["whisper_flower_petal"] = flower_petal()
    out["thorns_open"], out["thorns_closed"] = thorns(False), thorns(True)
    for k in range(3):
        out["trail_stone_%d" % k] = trail_stone(70 + k)
    out["night_stars"] = stars()
    return out

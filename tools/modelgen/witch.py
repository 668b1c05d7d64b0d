"""The witch and her house. The witch has the rider's rig and parts (head, torso,
arms, legs about the same joints), so either can move with the other's animations;
she wears a tall crooked hat and a long cloak over them. The house stands on its
floor's centre, its door in the front wall (facing -z)."""
import math

from meshgen.mesh import Mesh, rotation
from meshgen.shapes import box, ellipsoid, lathe, rounded_path, tube

from . import palette as p
from . import rider

LOOK = dict(skin=(0.72, 0.86, 0.62), hair=(0.55, 0.52, 0.62), style="short", tunic=(0.36, 0.2, 0.5),
            trim=(0.95, 0.62, 0.2), trousers=(0.22, 0.16, 0.3), boots=(0.18, 0.12, 0.16))
HAT = (0.2, 0.12, 0.3)
BAND = (0.95, 0.62, 0.2)
CLOAK = (0.16, 0.1, 0.24)

# The house: floor size (x, z), wall height and thickness, the doorway's width and height.
HOUSE = (7.0, 6.0)
WALL_HEIGHT = 3.0
WALL = 0.3
DOOR = (1.4, 2.2)
STONE = (0.62, 0.56, 0.6)
TIMBER = (0.42, 0.27, 0.2)
ROOF = (0.34, 0.2, 0.45)
GLOW = (1.0, 0.8, 0.35)


def hat():
    """A wide brim and a cone that bends back to a drooping tip, a gold band round it."""
    brim = lathe([(0.0, 0.0), (0.3, 0.0), (0.31, 0.02), (0.0, 0.03)], HAT, 16)
    cone = []
    for k in range(7):
        t = k / 6
        cone.append(((0.0, 0.02 + 0.42 * t, -0.12 * t * t), 0.16 * (1 - t) + 0.005, 0.16 * (1 - t) + 0.005))
    band = lathe([(0.162, 0.03), (0.166, 0.07), (0.16, 0.08)], BAND, 16)
    return Mesh().merge(brim, tube(cone, HAT, 12), band).moved((0.0, 0.36, -0.01))


def cloak():
    """Hanging from the shoulders behind and to the sides, down to the ankles."""
    rings = [(0.5, 0.2, 0.14), (0.2, 0.26, 0.19), (-0.3, 0.3, 0.24), (-0.85, 0.34, 0.28)]
    path = [((0.0, y, -0.03), a, b) for y, a, b in rings]
    clasp = ellipsoid((0.0, 0.5, 0.12), (0.04, 0.04, 0.02), BAND, 6, 3)
    return Mesh().merge(tube(path, CLOAK, 14), clasp)


def parts():
    """The witch's meshes by rig part name."""
    out = rider.parts(LOOK)
    out["head"] = Mesh().merge(out["head"], hat())
    out["torso"] = Mesh().merge(out["torso"], cloak())
    return out


def house():
    """Stone walls with timber corners, a window glowing on each side, the doorway
    open in the front wall, and a tall pointed roof with a chimney."""
    (w, d), h = HOUSE, WALL_HEIGHT
    side = (w - DOOR[0]) / 2
    front = -d / 2 + WALL / 2
    walls = [box((0, h / 2, d / 2 - WALL / 2), (w, h, WALL), STONE),
             box((-w / 2 + WALL / 2, h / 2, 0), (WALL, h, d), STONE),
             box((w / 2 - WALL / 2, h / 2, 0), (WALL, h, d), STONE),
             box((-w / 2 + side / 2, h / 2, front), (side, h, WALL), STONE),
             box((w / 2 - side / 2, h / 2, front), (side, h, WALL), STONE),
             box((0, (h + DOOR[1]) / 2, front), (DOOR[0], h - DOOR[1], WALL), STONE)]
    posts = [box((x, h / 2, z), (0.36, h + 0.05, 0.36), TIMBER)
             for x in (-w / 2 + 0.15, w / 2 - 0.15) for z in (-d / 2 + 0.15, d / 2 - 0.15)]
    frame = [box((x, DOOR[1] / 2, front - 0.05), (0.16, DOOR[1] + 0.1, WALL + 0.12), TIMBER)
             for x in (-DOOR[0] / 2 - 0.08, DOOR[0] / 2 + 0.08)]
    frame.append(box((0, DOOR[1] + 0.08, front - 0.05), (DOOR[0] + 0.32, 0.16, WALL + 0.12), TIMBER))
    windows = [box((x, 1.7, 0), (0.06, 0.8, 0.9), GLOW) for x in (-w / 2 - 0.01, w / 2 + 0.01)]
    windows += [box((x, 1.7, front - 0.17), (0.8, 0.7, 0.04), GLOW) for x in (-2.2, 2.2)]
    roof = lathe([(0.0, h - 0.05), (5.1, h - 0.05), (4.9, h + 0.15), (1.2, h + 3.4), (0.0, h + 4.2)], ROOF, 8)
    roof = roof.transformed(rotation("y", 22.5))
    chimney = box((1.8, h + 2.2, 1.2), (0.6, 2.2, 0.6), STONE)
    floor = box((0, 0.02, 0), (w - 0.1, 0.04, d - 0.1), TIMBER)
    return Mesh().merge(*walls, *posts, *frame, *windows, roof, chimney, floor)


def door():
    """The door leaf, its hinge at its left edge (the part's origin), with planks, iron
    bands and a ring handle."""
    lw, lh = DOOR
    planks = [box((lw * (k + 0.5) / 4, lh / 2, 0), (lw / 4 - 0.02, lh, 0.08), p.mix(TIMBER, (0, 0, 0), 0.06 * k))
              for k in range(4)]
    bands = [box((lw / 2, y, -0.05), (lw, 0.08, 0.02), (0.2, 0.2, 0.22)) for y in (0.4, lh - 0.4)]
    ring = tube([((lw - 0.22 + 0.07 * math.sin(a), 1.05 - 0.07 * math.cos(a), -0.07), 0.015, 0.015)
                 for a in [2 * math.pi * k / 10 for k in range(11)]], BAND, 6)
    return Mesh().merge(*planks, *bands, ring)


def interior():
    """What the open door reveals: a table with a candle, the bubbling cauldron on its
    fire, and a shelf of jars along the back wall."""
    table = [box((1.6, 0.8, 1.0), (1.6, 0.08, 0.9), TIMBER)]
    table += [box((1.6 + x, 0.4, 1.0 + z), (0.08, 0.8, 0.08), TIMBER) for x in (-0.7, 0.7) for z in (-0.35, 0.35)]
    candle = [box((1.2, 0.95, 0.9), (0.07, 0.22, 0.07), (1, 0.95, 0.85)),
              ellipsoid((1.2, 1.1, 0.9), (0.035, 0.06, 0.035), GLOW, 6, 4)]
    pot = lathe([(0.0, 0.05), (0.35, 0.1), (0.5, 0.35), (0.46, 0.65), (0.5, 0.7), (0.0, 0.68)],
                (0.14, 0.13, 0.15), 14, (-1.8, 0, 1.3))
    brew = ellipsoid((-1.8, 0.68, 1.3), (0.42, 0.04, 0.42), (0.45, 0.95, 0.35), 12, 3)
    fire = [ellipsoid((-1.8 + 0.2 * math.cos(a), 0.06, 1.3 + 0.2 * math.sin(a)), (0.12, 0.08, 0.12),
                      (1.0, 0.5, 0.15), 6, 3) for a in (0, 2.1, 4.2)]
    shelf = [box((0, 1.9, 2.6), (3.0, 0.06, 0.4), TIMBER)]
    colours = [(0.9, 0.3, 0.4), (0.4, 0.8, 0.9), (0.95, 0.85, 0.3), (0.6, 0.4, 0.9), (0.5, 0.9, 0.5)]
    jars = [lathe([(0.0, 0.0), (0.1, 0.02), (0.11, 0.22), (0.06, 0.27), (0.0, 0.28)], c, 8, (-1.2 + 0.6 * k, 1.93, 2.6))
            for k, c in enumerate(colours)]
    return Mesh().merge(*table, *candle, pot, brew, *fire, *shelf, *jars)


def apple():
    """A shining red apple with a leaf on its stalk, about its centre."""
    body = lathe([(0.0, -0.085), (0.06, -0.08), (0.095, -0.03), (0.1, 0.03), (0.07, 0.08), (0.0, 0.06)],
                 (0.88, 0.1, 0.14), 14)
    shine = ellipsoid((0.045, 0.03, 0.07), (0.02, 0.03, 0.015), (1.0, 0.7, 0.7), 6, 3)
    stalk = tube(rounded_path([(0, 0.05, 0), (0.01, 0.12, 0)], [(0.008, 0.008), (0.006, 0.006)], 1),
                 (0.4, 0.25, 0.12), 5)
    leaf = ellipsoid((0.035, 0.11, 0.0), (0.035, 0.008, 0.018), (0.35, 0.75, 0.25), 6, 3,
                     turn=rotation("z", 25))
    return Mesh().merge(body, shine, stalk, leaf)

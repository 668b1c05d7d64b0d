"""The stream level's ground: a stream running across the field from the hills on one
side to the hills on the other, its bed sunk below grassy banks, the water flowing
over it; and where the trees, grass and loose stones stand, clear of the water and of
the way to it."""
import math

from meshgen.mesh import Mesh
from . import dressing, terrain

# Where the stream runs: its middle line wanders a little away from the crossing
# (x = 0), where it lies at CROSSING.
CROSSING = 16.0
BED = -1.8  # the bed's floor
WATER = -0.7  # the water's surface
# Across the stream, from its middle: the flat floor, then the bank rising to the
# meadow at BANK_TOP.
FLOOR_HALF = 5.0
BANK_TOP = 6.8
# Beyond this far along x the stream fades into the far hills.
REACH = 90.0


def middle(x):
    return CROSSING - 1.2 * (1 - math.cos(x / 9.0))


def _ramp(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def weight(x, z):
    """1 on the stream's floor, falling to 0 at the top of its banks."""
    across = 1 - _ramp((abs(z - middle(x)) - FLOOR_HALF) / (BANK_TOP - FLOOR_HALF))
    return across * (1 - _ramp((abs(x) - REACH) / 40))


def shape(x, z):
    """The stream bed cut into the ground, level along its length even through the hills."""
    w = weight(x, z)
    return w * (BED - terrain.hills(x, z)) if w else 0.0


GROUND = terrain.Ground(shape, spacing=1.0)
height = GROUND.height


def _strip(half_width, y_of, uv_scale, x_step=2.0, across=6):
    """A band along the stream `half_width` either side of its middle, at height
    y_of(x, z), its texture running along x (the way the water flows)."""
    out = Mesh()
    xs = [-REACH + x_step * k for k in range(int(2 * REACH / x_step) + 1)]
    for x in xs:
        for j in range(across + 1):
            d = -half_width + 2 * half_width * j / across
            z = middle(x) + d
            out.vertex((x, y_of(x, z), z), (0, 1, 0), (x / uv_scale, d / uv_scale))
    width = across + 1
    for i in range(len(xs) - 1):
        for j in range(across):
            a, b = i * width + j, i * width + j + 1
            c, d = a + width, b + width
            out.triangles += [(a, b, d), (a, d, c)]
    return dressing.upward(out)


def water():
    """The water's surface, tucked a little under the banks."""
    return _strip(BANK_TOP - 0.6, lambda x, z: WATER, 6.0)


def bed():
    """Sand and pebbles over the stream's floor and up the foot of its banks."""
    return _strip(BANK_TOP - 0.3, lambda x, z: round(height(x, z) + 0.03, 3), 3.0, across=18)


# Kept clear of trees and stones: (x, z, radius) round the start and the horse's
# mark, and the way down to the crossing and up from it.
CLEAR = [(0, 2, 5), (-6, 0, 3)]
WAY = (-4.5, 4.5, -2.0, 30.0)


def clear_of_stream(x, z, margin=0.0):
    if abs(z - middle(x)) < BANK_TOP + 1.0 + margin:
        return False
    if WAY[0] - margin < x < WAY[1] + margin and WAY[2] - margin < z < WAY[3] + margin:
        return False
    return all(math.hypot(x - cx, z - cz) > r + margin for cx, cz, r in CLEAR)


def trees():
    """(kind, x, y, z, yaw, size): a ring of woods round the banks, thicker away from
    the crossing and out on the hills."""
    def keep(x, z, h):
        d = math.hypot(x / 1.3, (z - CROSSING) / 1.1)
        return h < min(max((d - 9) / 18, 0.12), 0.7)
    out = []
    for x, z, h in dressing.scatter(51, 10.0, (-64, 64, -40, 76), keep, 2.0, clear_of_stream):
        kind = "pine" if h < 0.4 else "oak" if h < 0.8 else "birch"
        out.append((kind, x, round(height(x, z) - 0.05, 3), z, round(h * 3600 % 360), round(0.85 + 0.45 * h, 2)))
    return out


def meadow_spots():
    return dressing.scatter(55, 4.4, (-34, 34, -22, 54), lambda x, z, h: h < 0.6, -1.0, clear_of_grass)


def clear_of_grass(x, z, margin=0.0):
    # Grass grows down to the water's edge and on the way, but not on the start mark.
    return abs(z - middle(x)) > 6.2 and math.hypot(x, z - 2) > 1.5


def stones():
    """(shape, x, y, z, yaw, size) of loose stones along the banks."""
    out = []
    for x, z, h in dressing.scatter(57, 5.0, (-40, 40, 4, 30), lambda x, z, h: h < 0.45, 0.0, clear_of_bank):
        out.append((("boulder", "slab", "tall")[int(h * 10) % 3], x, round(height(x, z), 3), z,
                    round(h * 7200 % 360), round(0.5 + 0.8 * h, 2)))
    return out


def clear_of_bank(x, z, margin=0.0):
    # On the banks' slopes, away from the crossing.
    return 5.8 < abs(z - middle(x)) < 9.0 and abs(x) > 5.0

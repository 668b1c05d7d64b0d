"""The practice level's ground: a flat playing field in a ring of gentle hills that
run on into the fog. The drawn mesh and the collider come from the same grid, so
what the characters walk on is what the player sees."""
import math

from meshgen.mesh import Mesh, smooth_normals
from meshgen.noise import fractal_noise

# The flat field (x from -26 to 26, z from -16 to 46) holds every route the rides take.
FIELD = (-26.0, 26.0, -16.0, 46.0)
# Grid lines beyond the field's edge, by distance out; the collider stops at COLLIDER_REACH.
OUTSIDE = [5, 10, 16, 24, 34, 49, 69, 99, 144, 204, 274]
COLLIDER_REACH = 16
TILE = 6.0  # metres of ground one repeat of the grass texture covers


def walled_area():
    """The [x, z] corners the level's walls stand on: out in the first slopes round the
    field, where the ground's collider still reaches."""
    reach = COLLIDER_REACH - 2
    return [FIELD[0] - reach, FIELD[2] - reach], [FIELD[1] + reach, FIELD[3] + reach]


def _ramp(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def outside(x, z):
    """How far (x, z) lies beyond the field's edge (0 inside)."""
    dx = max(FIELD[0] - x, x - FIELD[1], 0.0)
    dz = max(FIELD[2] - z, z - FIELD[3], 0.0)
    return math.hypot(dx, dz)


def height(x, z):
    d = outside(x, z)
    near = _ramp(d / 30) * (1.5 + 7.0 * fractal_noise(x / 40 + 50, z / 40 + 50, 21, None, 3))
    far = _ramp((d - 60) / 120) * 22.0 * fractal_noise(x / 90 + 10, z / 90 + 10, 22, None, 2)
    return near + far


def _lines(low, high):
    inner = int(math.ceil((high - low) / 6.5))
    middle = [low + (high - low) * k / inner for k in range(inner + 1)]
    return [low - d for d in reversed(OUTSIDE)] + middle + [high + d for d in OUTSIDE]


def _grid(reach=None):
    """Grid points (x, y, z) by row of z, and its triangles, up out from the ground;
    within `reach` of the field only, when given."""
    xs, zs = _lines(FIELD[0], FIELD[1]), _lines(FIELD[2], FIELD[3])
    if reach is not None:
        xs = [x for x in xs if FIELD[0] - reach <= x <= FIELD[1] + reach]
        zs = [z for z in zs if FIELD[2] - reach <= z <= FIELD[3] + reach]
    points = [(x, round(height(x, z), 3), z) for z in zs for x in xs]
    triangles = []
    width = len(xs)
    for j in range(len(zs) - 1):
        for i in range(width - 1):
            a, d = j * width + i, j * width + i + 1
            b, c = a + width, d + width
            triangles += [(a, b, c), (a, c, d)]
    return points, triangles


def mesh():
    points, triangles = _grid()
    out = Mesh()
    for p, n in zip(points, smooth_normals(points, triangles)):
        # Lighter grass on the sunny tops, a touch darker in the dips.
        tint = 0.92 + 0.16 * fractal_noise(p[0] / 25, p[2] / 25, 23, None, 2) + min(p[1], 12) * 0.004
        out.vertex(p, n, (p[0] / TILE, p[2] / TILE), (min(tint, 1.0), min(tint, 1.0), min(tint * 0.97, 1.0)))
    out.triangles = triangles
    return out


def collider():
    """MeshCollider fields: the grid near the field."""
    points, triangles = _grid(COLLIDER_REACH)
    return {"vertices": [list(p) for p in points], "triangles": [i for t in triangles for i in t]}

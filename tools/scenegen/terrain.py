"""A level's ground: a playing field shaped by the level (flat for the practice
level, a stream bed or a hill for others) in a ring of gentle hills that run on into
the fog, the same ring round every level. The drawn mesh and the collider come from
the same grid, so what the characters walk on is what the player sees."""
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


def hills(x, z):
    """The ring of hills round the field (0 inside it)."""
    d = outside(x, z)
    near = _ramp(d / 30) * (1.5 + 7.0 * fractal_noise(x / 40 + 50, z / 40 + 50, 21, None, 3))
    far = _ramp((d - 60) / 120) * 22.0 * fractal_noise(x / 90 + 10, z / 90 + 10, 22, None, 2)
    return near + far


def grass_tint(x, y, z):
    """Lighter grass on the sunny tops, a touch darker in the dips."""
    tint = 0.92 + 0.16 * fractal_noise(x / 25, z / 25, 23, None, 2) + min(y, 12) * 0.004
    return min(tint, 1.0), min(tint, 1.0), min(tint * 0.97, 1.0)


def _lines(low, high, spacing):
    inner = int(math.ceil((high - low) / spacing))
    middle = [low + (high - low) * k / inner for k in range(inner + 1)]
    return [low - d for d in reversed(OUTSIDE)] + middle + [high + d for d in OUTSIDE]


class Ground:
    """The ground of one level: the hills plus `shape(x, z)` (the level's own relief,
    which should fade to 0 at the field's edge), on grid lines `spacing` metres apart
    over the field, coloured by `tint(x, y, z)`."""

    def __init__(self, shape=None, spacing=6.5, tint=grass_tint):
        self.shape, self.spacing, self.tint = shape, spacing, tint

    def height(self, x, z):
        return hills(x, z) + (self.shape(x, z) if self.shape else 0.0)

    def surface(self, x, z):
        """The height of the drawn ground at (x, z): the grid's triangle there, which
        between grid lines lies a little off `height`."""
        xs, zs = _lines(FIELD[0], FIELD[1], self.spacing), _lines(FIELD[2], FIELD[3], self.spacing)
        i = max(k for k in range(len(xs) - 1) if xs[k] <= x)
        j = max(k for k in range(len(zs) - 1) if zs[k] <= z)
        u, v = (x - xs[i]) / (xs[i + 1] - xs[i]), (z - zs[j]) / (zs[j + 1] - zs[j])
        y = lambda a, b: round(self.height(xs[a], zs[b]), 3)
        # The cell's triangles, as _grid winds them: (i, j) (i, j+1) (i+1, j+1) above its
        # diagonal, (i, j) (i+1, j+1) (i+1, j) below.
        if v >= u:
            return y(i, j) + v * (y(i, j + 1) - y(i, j)) + u * (y(i + 1, j + 1) - y(i, j + 1))
        return y(i, j) + u * (y(i + 1, j) - y(i, j)) + v * (y(i + 1, j + 1) - y(i + 1, j))

    def _grid(self, reach=None):
        """Grid points (x, y, z) by row of z, and its triangles, up out from the
        ground; within `reach` of the field only, when given."""
        xs, zs = _lines(FIELD[0], FIELD[1], self.spacing), _lines(FIELD[2], FIELD[3], self.spacing)
        if reach is not None:
            xs = [x for x in xs if FIELD[0] - reach <= x <= FIELD[1] + reach]
            zs = [z for z in zs if FIELD[2] - reach <= z <= FIELD[3] + reach]
        points = [(x, round(self.height(x, z), 3), z) for z in zs for x in xs]
        triangles = []
        width = len(xs)
        for j in range(len(zs) - 1):
            for i in range(width - 1):
                a, d = j * width + i, j * width + i + 1
                b, c = a + width, d + width
                triangles += [(a, b, c), (a, c, d)]
        return points, triangles

    def mesh(self):
        points, triangles = self._grid()
        out = Mesh()
        for p, n in zip(points, smooth_normals(points, triangles)):
            out.vertex(p, n, (p[0] / TILE, p[2] / TILE), self.tint(*p))
        out.triangles = triangles
        return out

    def collider(self):
        """MeshCollider fields: the grid near the field."""
        points, triangles = self._grid(COLLIDER_REACH)
        return {"vertices": [list(p) for p in points], "triangles": [i for t in triangles for i in t]}


# The practice level's flat field.
FLAT = Ground()
height, mesh, collider = FLAT.height, FLAT.mesh, FLAT.collider

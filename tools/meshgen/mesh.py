"""A triangle mesh with a normal, texture coordinate and colour per vertex.

Positions are in the game's left-handed world (+x right, +y up, +z forward); seen
from its front a triangle's corners a, b, c give cross(b - a, c - a) pointing out.
"""
import math

from .vec import add, cross, dot, length, normalize, sub


class Mesh:
    def __init__(self):
        self.positions, self.normals, self.uvs, self.colors = [], [], [], []
        self.triangles = []

    def vertex(self, position, normal, uv=(0.0, 0.0), color=(1.0, 1.0, 1.0)):
        self.positions.append(tuple(position))
        self.normals.append(tuple(normal))
        self.uvs.append(tuple(uv))
        self.colors.append(tuple(color))
        return len(self.positions) - 1

    def merge(self, *others):
        for other in others:
            base = len(self.positions)
            self.positions += other.positions
            self.normals += other.normals
            self.uvs += other.uvs
            self.colors += other.colors
            self.triangles += [(a + base, b + base, c + base) for a, b, c in other.triangles]
        return self

    def transformed(self, point, direction=None):
        """A copy with `point` applied to positions and `direction` (default: the same
        map without translation, fine for rotations and uniform scales) to normals."""
        if direction is None:
            origin = point((0.0, 0.0, 0.0))
            direction = lambda n: sub(point(n), origin)
        out = Mesh()
        out.positions = [point(p) for p in self.positions]
        out.normals = [normalize(direction(n)) for n in self.normals]
        out.uvs, out.colors, out.triangles = list(self.uvs), list(self.colors), list(self.triangles)
        return out

    def moved(self, offset):
        return self.transformed(lambda p: add(p, offset), lambda n: n)

    def painted(self, color_of):
        """A copy coloured by `color_of(position, normal)`."""
        out = self.transformed(lambda p: p, lambda n: n)
        out.colors = [tuple(color_of(p, n)) for p, n in zip(self.positions, self.normals)]
        return out

    def triangle_count(self):
        return len(self.triangles)


def face_normal(positions, triangle):
    a, b, c = (positions[i] for i in triangle)
    return cross(sub(b, a), sub(c, a))


def smooth_normals(positions, triangles):
    """Area-weighted face normals summed at each position (seams and poles, where a
    grid repeats a point, come out smooth)."""
    key = lambda p: (round(p[0], 5), round(p[1], 5), round(p[2], 5))
    sums = {}
    for t in triangles:
        n = face_normal(positions, t)
        for i in t:
            k = key(positions[i])
            s = sums.get(k, (0.0, 0.0, 0.0))
            sums[k] = add(s, n)
    return [normalize(sums.get(key(p), (0.0, 1.0, 0.0))) for p in positions]


def grid_surface(rows, uvs=None, color=(1.0, 1.0, 1.0), closed=True):
    """A surface through rows of points (each row a ring when `closed`), smooth.
    Triangles without area (at poles) are left out. `uvs[i][j]` defaults to
    (j / columns, i / (rows - 1))."""
    mesh = Mesh()
    count, columns = len(rows), len(rows[0])
    span = columns if closed else columns - 1
    points, index = [], {}
    for i, row in enumerate(rows):
        for j in range(span + 1 if closed else columns):
            index[i, j] = len(points)
            points.append(row[j % columns])
    triangles = []
    for i in range(count - 1):
        for j in range(span):
            a, b, c, d = index[i, j], index[i, j + 1], index[i + 1, j], index[i + 1, j + 1]
            for t in ((a, c, b), (b, c, d)):
                if length(face_normal(points, t)) > 1e-12:
                    triangles.append(t)
    normals = smooth_normals(points, triangles)
    for (i, j), k in sorted(index.items(), key=lambda item: item[1]):
        uv = uvs[i][j] if uvs else (j / span, i / max(count - 1, 1))
        mesh.vertex(points[k], normals[k], uv, color)
    mesh.triangles = triangles
    return mesh


def outward(mesh, centre_of):
    """`mesh` with every face turned away from `centre_of(position)` (the surface's
    axis or middle), so a generator need not track which way its grid runs."""
    total = 0.0
    for t in mesh.triangles:
        middle = tuple(sum(mesh.positions[i][k] for i in t) / 3 for k in range(3))
        total += dot(face_normal(mesh.positions, t), sub(middle, centre_of(middle)))
    if total < 0:
        mesh.triangles = [(a, c, b) for a, b, c in mesh.triangles]
        mesh.normals = [(-x, -y, -z) for x, y, z in mesh.normals]
    return mesh


def faceted(mesh):
    """The same triangles with a flat normal each (cut stone, wood)."""
    out = Mesh()
    for t in mesh.triangles:
        n = normalize(face_normal(mesh.positions, t))
        out.triangles.append(tuple(out.vertex(mesh.positions[i], n, mesh.uvs[i], mesh.colors[i]) for i in t))
    return out


def two_sided(mesh):
    """Thin sheets (grass blades, petals) seen from both sides."""
    back = mesh.transformed(lambda p: p, lambda n: (-n[0], -n[1], -n[2]))
    back.triangles = [(a, c, b) for a, b, c in back.triangles]
    return mesh.merge(back)


def rotation(axis, degrees):
    """A map turning points by `degrees` about the x, y or z axis (positive x turns +y
    towards +z, positive y turns +z towards +x, positive z turns +x towards +y)."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    if axis == "x":
        return lambda p: (p[0], p[1] * c - p[2] * s, p[1] * s + p[2] * c)
    if axis == "y":
        return lambda p: (p[0] * c + p[2] * s, p[1], -p[0] * s + p[2] * c)
    return lambda p: (p[0] * c - p[1] * s, p[0] * s + p[1] * c, p[2])

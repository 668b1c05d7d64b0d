"""Round primitives the models are built from: ellipsoids, lathes, swept tubes, boxes."""
import math

from .mesh import Mesh, grid_surface, outward
from .vec import add, cross, dot, length, lerp, normalize, scale, sub


def ellipsoid(centre, radii, color, segments=12, rings=8, turn=None, top=180.0):
    """An ellipsoid (`turn` maps its local axes; `top` below 180 leaves a cap that
    far down from the top, as hair over a head)."""
    turn = turn or (lambda p: p)
    rows = []
    for i in range(rings + 1):
        phi = math.radians(top) * i / rings
        ring = []
        for j in range(segments):
            theta = 2 * math.pi * j / segments
            local = (radii[0] * math.sin(phi) * math.sin(theta), radii[1] * math.cos(phi),
                     radii[2] * math.sin(phi) * math.cos(theta))
            ring.append(add(centre, turn(local)))
        rows.append(ring)
    surface = grid_surface(rows, color=color)
    inside = add(centre, turn((0.0, -radii[1] if top < 180 else 0.0, 0.0)))
    return outward(surface, lambda p: inside)


def lathe(profile, color, segments=12, centre=(0.0, 0.0, 0.0)):
    """A surface of revolution about the vertical line through `centre`; `profile`
    lists (radius, height) from one end to the other."""
    rows = [[add(centre, (r * math.sin(2 * math.pi * j / segments), y, r * math.cos(2 * math.pi * j / segments)))
             for j in range(segments)] for r, y in profile]
    surface = grid_surface(rows, color=color)
    return outward(surface, lambda p: (centre[0], p[1], centre[2]))


def _frames(points):
    """A side and an up direction across each point of a path, turning smoothly."""
    frames = []
    for k, p in enumerate(points):
        ahead = points[min(k + 1, len(points) - 1)]
        behind = points[max(k - 1, 0)]
        tangent = normalize(sub(ahead, behind))
        reference = (1.0, 0.0, 0.0) if abs(tangent[0]) < 0.9 else (0.0, 0.0, 1.0)
        side = normalize(sub(reference, scale(tangent, dot(reference, tangent))))
        frames.append((side, cross(tangent, side)))
    return frames


def tube(path, color, segments=10):
    """A tube swept along `path`, a list of (point, side radius, up radius); a radius
    of 0 at an end closes it to a point."""
    points = [p for p, _, _ in path]
    rows = []
    for (p, a, b), (side, up) in zip(path, _frames(points)):
        rows.append([add(p, add(scale(side, a * math.sin(2 * math.pi * j / segments)),
                                scale(up, b * math.cos(2 * math.pi * j / segments))))
                     for j in range(segments)])
    surface = grid_surface(rows, color=color)
    nearest = lambda q: min(points, key=lambda p: length(sub(p, q)))
    return outward(surface, nearest)


def catmull_rom(points, steps):
    """`steps` points from each of `points` towards the next on the Catmull-Rom curve
    through them (of any dimension), then the last point itself."""
    out = []
    for k in range(len(points) - 1):
        p0, p1 = points[max(k - 1, 0)], points[k]
        p2, p3 = points[k + 1], points[min(k + 2, len(points) - 1)]
        for s in range(steps):
            t = s / steps
            out.append(tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t +
                                    (-a + 3 * b - 3 * c + d) * t ** 3) for a, b, c, d in zip(p0, p1, p2, p3)))
    out.append(points[-1])
    return out


def rounded_path(points, radii, steps=3):
    """A tube path through `points` with (side, up) `radii` at each, smoothed by
    Catmull-Rom steps between them and closed with round ends."""
    curve = catmull_rom(points, steps)
    out = []
    for n, q in enumerate(curve[:-1]):
        k, t = divmod(n, steps)
        r = lerp(radii[k], radii[k + 1], t / steps)
        out.append((q, r[0], r[1]))
    out.append((points[-1], radii[-1][0], radii[-1][1]))
    return _capped(out)


def split_at(path, values, axis=1, gap=0.003):
    """`path` with rings added just either side of where it crosses each of `values`
    along `axis`, so a colour painted by that coordinate changes sharply there."""
    out = [path[0]]
    for (p0, a0, b0), (p1, a1, b1) in zip(path, path[1:]):
        low, high = sorted((p0[axis], p1[axis]))
        cuts = []
        for v in values:
            for w in (v - gap, v + gap):
                if low < w < high:
                    cuts.append((w - p0[axis]) / (p1[axis] - p0[axis]))
        for t in sorted(cuts):
            out.append((lerp(p0, p1, t), a0 + (a1 - a0) * t, b0 + (b1 - b0) * t))
        out.append((p1, a1, b1))
    return out


def _capped(path):
    """Round ends: each end shrinks to a point over a quarter circle."""
    def cap(end, inner):
        p, a, b = end
        direction = normalize(sub(p, inner[0]))
        reach = 0.8 * min(a, b)
        return [(add(p, scale(direction, reach * math.sin(math.radians(angle)))),
                 a * math.cos(math.radians(angle)), b * math.cos(math.radians(angle)))
                for angle in (35, 65, 90)]
    head = list(reversed(cap(path[0], path[1])))
    tail = cap(path[-1], path[-2])
    return head + path + tail


def box(centre, size, color, turn=None):
    """A box with flat faces (planks, posts)."""
    turn = turn or (lambda p: p)
    mesh = Mesh()
    hx, hy, hz = (s / 2 for s in size)
    for axis in range(3):
        for sign in (-1.0, 1.0):
            normal = tuple(sign if k == axis else 0.0 for k in range(3))
            u_axis, v_axis = [k for k in range(3) if k != axis]
            corners = []
            for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [0.0, 0.0, 0.0]
                p[axis] = sign * (hx, hy, hz)[axis]
                p[u_axis] = du * (hx, hy, hz)[u_axis]
                p[v_axis] = dv * (hx, hy, hz)[v_axis]
                corners.append(mesh.vertex(add(centre, turn(tuple(p))), normalize(turn(normal)),
                                           ((du + 1) / 2, (dv + 1) / 2), color))
            a, b, c, d = corners
            mesh.triangles += [(a, b, c), (a, c, d)]
    return outward_faces(mesh)


def outward_faces(mesh):
    """Each face turned to agree with its vertices' normals."""
    fixed = []
    for t in mesh.triangles:
        a, b, c = (mesh.positions[i] for i in t)
        n = cross(sub(b, a), sub(c, a))
        hint = add(add(mesh.normals[t[0]], mesh.normals[t[1]]), mesh.normals[t[2]])
        fixed.append(t if dot(n, hint) >= 0 else (t[0], t[2], t[1]))
    mesh.triangles = fixed
    return mesh

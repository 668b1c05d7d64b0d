"""Signed distance fields in a square of -1..1 (y up): negative inside a shape.

Each shape is a function of a point (x, y) returning the distance to its edge;
combinators build icons out of circles, rounded boxes, capsules and polygons.
"""
import math


def circle(r, dx=0.0, dy=0.0):
    return lambda x, y: math.hypot(x - dx, y - dy) - r


def box(hx, hy, r, dx=0.0, dy=0.0):
    """A rectangle of half extents hx, hy with corners rounded by r."""
    def d(x, y):
        qx = abs(x - dx) - hx + r
        qy = abs(y - dy) - hy + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return d


def capsule(ax, ay, bx, by, r):
    """A thick line from a to b with round ends."""
    vx, vy = bx - ax, by - ay
    length2 = vx * vx + vy * vy or 1e-9

    def d(x, y):
        px, py = x - ax, y - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / length2))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def polygon(points):
    """A closed polygon, exact inside and out."""
    n = len(points)

    def d(x, y):
        best = (x - points[0][0]) ** 2 + (y - points[0][1]) ** 2
        sign = 1.0
        j = n - 1
        for i in range(n):
            (xi, yi), (xj, yj) = points[i], points[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / ((ex * ex + ey * ey) or 1e-9)))
            bx, by = wx - ex * t, wy - ey * t
            best = min(best, bx * bx + by * by)
            c1, c2, c3 = y >= yi, y < yj, ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                sign = -sign
            j = i
        return sign * math.sqrt(best)
    return d


def star(cx, cy, outer, inner, points, round_by=0.0):
    corners = []
    for k in range(points * 2):
        a = math.pi / 2 + k * math.pi / points
        r = (outer if k % 2 == 0 else inner) - round_by
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return grow(polygon(corners), round_by)


def ring_arc(r, thickness, start, end, dx=0.0, dy=0.0):
    """The part of a ring of radius r from angle `start` to `end` (radians,
    anticlockwise), with round ends."""
    ends = [(dx + r * math.cos(a), dy + r * math.sin(a)) for a in (start, end)]
    span = (end - start) % (2 * math.pi)

    def d(x, y):
        a = (math.atan2(y - dy, x - dx) - start) % (2 * math.pi)
        if a <= span:
            return abs(math.hypot(x - dx, y - dy) - r) - thickness
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - thickness
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def grow(shape, amount):
    return lambda x, y: shape(x, y) - amount


def move(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def rotate(shape, angle):
    """The shape turned anticlockwise by `angle` about the centre."""
    c, s = math.cos(angle), math.sin(angle)
    return lambda x, y: shape(c * x + s * y, -s * x + c * y)

"""Where the meadow's trees, rocks, flowers, grass and fences stand, and the path and
pond meshes. Placement is hashed from fixed seeds, so every run puts them in the same
spots, and keeps clear of the places the rides go."""
import math

from meshgen.mesh import Mesh, rotation
from meshgen.noise import hash01
from modelgen import nature

from .terrain import height, outside

POND = ((13.0, 19.0), (5.0, 3.6))  # centre and half sizes on the ground
# Kept clear: (x, z, radius) around the start, the horse, the meadow, the hollow, the
# rock on the way and the pond; plus the corridor along +z the rides take.
CLEAR = [(0, 0, 5), (2.5, 6, 5), (0, 30, 9), (-15, 8, 7), (-3, 16, 4), (POND[0][0], POND[0][1], 7.5)]
CORRIDOR = (-6.0, 6.0, -10.0, 36.0)


def clear_of_routes(x, z, margin=0.0):
    if CORRIDOR[0] - margin < x < CORRIDOR[1] + margin and CORRIDOR[2] - margin < z < CORRIDOR[3] + margin:
        return False
    return all(math.hypot(x - cx, z - cz) > r + margin for cx, cz, r in CLEAR)


def scatter(seed, spacing, area, keep, margin=0.0, clear=clear_of_routes):
    """Jittered grid points over `area` (x0, x1, z0, z1) kept where `keep(x, z, h)`
    (h a hash in [0, 1)) says so and `clear(x, z, margin)` (by default: clear of the
    practice field's routes)."""
    x0, x1, z0, z1 = area
    out = []
    for i in range(int((x1 - x0) / spacing) + 1):
        for j in range(int((z1 - z0) / spacing) + 1):
            x = x0 + (i + 0.15 + 0.7 * hash01(seed, i, j)) * spacing
            z = z0 + (j + 0.15 + 0.7 * hash01(seed, i, j, 1)) * spacing
            if clear(x, z, margin) and keep(x, z, hash01(seed, i, j, 2)):
                out.append((round(x, 2), round(z, 2), hash01(seed, i, j, 3)))
    return out


def trees(inside):
    """(kind, x, y, z, yaw, size): woods thicken away from the field's middle; those on
    the practice field (`inside`) or those out on the hills round every level."""
    def keep(x, z, h):
        d = math.hypot(x / 1.2, (z - 15) / 1.4)
        return h < min(max((d - 14) / 22, 0.0), 0.6)
    out = []
    for x, z, h in scatter(41, 12.0, (-60, 60, -40, 85), keep, 2.5):
        if (outside(x, z) == 0) != inside:
            continue
        kind = "oak" if h < 0.45 else "pine" if h < 0.8 else "birch"
        out.append((kind, x, round(height(x, z) - 0.05, 3), z, round(h * 3600 % 360), round(0.85 + 0.4 * h, 2)))
    return out


def rocks():
    """(shape, x, y, z, yaw, size) of loose stones, a few beside the pond."""
    out = []
    for x, z, h in scatter(43, 11.0, (-40, 40, -25, 60), lambda x, z, h: h < 0.3, 1.0):
        out.append((("boulder", "slab", "tall")[int(h * 10) % 3], x, z, h))
    (px, pz), (ax, az) = POND
    for k, a in enumerate((0.3, 1.4, 2.6, 4.4)):
        out.append((("slab", "boulder")[k % 2], px + (ax + 0.9) * math.cos(a), pz + (az + 0.9) * math.sin(a),
                    0.1 + 0.05 * k))
    return [(s, round(x, 2), round(height(x, z), 3), round(z, 2), round(h * 7200 % 360), round(0.5 + h, 2))
            for s, x, z, h in out]


FENCES = [((-19.0 + 2.3 * k, 42.0), 0) for k in range(6)] + [((24.0, 2.0 + 2.3 * k), 90) for k in range(5)]


# The meadow's flower colours: pink, yellow, white and blue.
FLOWERS = ((1.0, 0.55, 0.75), (1.0, 0.88, 0.3), (1.0, 1.0, 0.97), (0.5, 0.65, 1.0))


def meadow_spots(clear=clear_of_routes):
    """Where the field's grass tufts and flower patches stand, kept `clear` of routes."""
    return scatter(45, 5.5, (-34, 34, -22, 54), lambda x, z, h: h < 0.5, -2.0, clear)


def meadow():
    """Every grass tuft and flower patch of the practice field in one mesh, drawn at once."""
    return meadow_mesh(meadow_spots(), height)


# A large meadow is cut into squares this many metres a side, so that the squares out of
# view or beyond the draw distance are left out instead of the whole field being drawn.
MEADOW_TILE = 16.0


def meadow_tiles(spots, tile=MEADOW_TILE):
    """`spots` grouped by the square of the meadow they stand in, in a fixed order."""
    groups = {}
    for spot in spots:
        groups.setdefault((math.floor(spot[0] / tile), math.floor(spot[1] / tile)), []).append(spot)
    return [groups[key] for key in sorted(groups)]


def meadow_mesh(spots, ground, colours=FLOWERS):
    """Grass tufts and flower patches at `spots` (x, z, hash) on the ground whose
    height at (x, z) is `ground(x, z)`, in one mesh."""
    tufts = [nature.grass_tuft(20 + k) for k in range(2)]
    patches = [nature.flowers(c, 30 + k) for k, c in enumerate(colours)]
    out = Mesh()
    for x, z, h in spots:
        turn = rotation("y", h * 360)
        piece = tufts[int(h * 100) % 2] if h < 0.36 else patches[int(h * 1000) % 4]
        size = 0.8 + 0.6 * h
        out.merge(piece.transformed(lambda p, t=turn, s=size, x=x, z=z: (t(p)[0] * s + x,
                                                                          t(p)[1] * s + ground(x, z),
                                                                          t(p)[2] * s + z), turn))
    return out


def path():
    """The dirt track from the start past the horse to the meadow, wandering a little."""
    out = Mesh()
    steps, start, end, width = 40, -5.0, 31.5, 3.2
    for k in range(steps + 1):
        z = start + (end - start) * k / steps
        x = 0.7 * math.sin(z / 7.0) + 0.4 * math.sin(z / 3.1 + 1)
        for side in (-1, 1):
            out.vertex((x + side * width / 2, 0.03, z), (0, 1, 0), ((z - start) / width, (side + 1) / 2))
        if k:
            a = 2 * k
            out.triangles += [(a - 2, a, a + 1), (a - 2, a + 1, a - 1)]
    return upward(out)


def _disc(centre, half, y, uv_scale, rings=(0.0, 1.0), segments=28):
    """A flat ellipse (or a ring between the radii fractions `rings`) facing up."""
    (cx, cz), (ax, az) = centre, half
    out = Mesh()
    for r in rings:
        for j in range(segments):
            a = 2 * math.pi * j / segments
            wobble = 1 + 0.06 * math.sin(3 * a) + 0.04 * math.cos(5 * a)
            x, z = cx + ax * r * wobble * math.cos(a), cz + az * r * wobble * math.sin(a)
            out.vertex((x, y, z), (0, 1, 0), (x / uv_scale, z / uv_scale))
    for j in range(segments):
        k = (j + 1) % segments
        out.triangles += [(j, segments + j, segments + k), (j, segments + k, k)]
    return upward(out)


def upward(mesh):
    """Each flat triangle turned to face up; those without area left out."""
    up = []
    for a, b, c in mesh.triangles:
        pa, pb, pc = mesh.positions[a], mesh.positions[b], mesh.positions[c]
        n = (pb[2] - pa[2]) * (pc[0] - pa[0]) - (pb[0] - pa[0]) * (pc[2] - pa[2])
        if abs(n) > 1e-9:
            up.append((a, b, c) if n > 0 else (a, c, b))
    mesh.triangles = up
    return mesh


def pond_water():
    return _disc(POND[0], POND[1], 0.05, 4.0)


def pond_bank():
    """The earth round and under the water."""
    return _disc(POND[0], (POND[1][0] * 1.3, POND[1][1] * 1.3), 0.025, 3.0)

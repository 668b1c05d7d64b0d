"""The horse (and the unicorn): one mesh per part of the rig, each about its joint."""
import math

from meshgen.mesh import Mesh, grid_surface, outward, rotation
from meshgen.shapes import ellipsoid, lathe, rounded_path, split_at, tube
from meshgen.vec import add

from . import palette as p

# The barrel along z about the Legs joint: (centre, half width, half height).
BARREL = [((0, 0.03, -0.74), 0.25, 0.28), ((0, 0.04, -0.5), 0.31, 0.34), ((0, 0.0, -0.1), 0.3, 0.33),
          ((0, 0.0, 0.3), 0.3, 0.335), ((0, 0.03, 0.6), 0.28, 0.33), ((0, 0.02, 0.78), 0.21, 0.26)]
NECK = [(0, -0.12, -0.1), (0, 0.28, 0.18), (0, 0.6, 0.4)]
NECK_RADII = [(0.17, 0.27), (0.13, 0.19), (0.11, 0.13)]


def torso(coat):
    path = rounded_path([c for c, _, _ in BARREL], [(a, b) for _, a, b in BARREL], 2)
    belly = lambda pos, _: p.mix(coat["coat"], (1, 1, 1), 0.12 * max(-pos[1] / 0.33, 0))
    return tube(path, coat["coat"], 12).painted(belly)


def neck(coat):
    return tube(rounded_path(NECK, NECK_RADII, 2), coat["coat"], 10)


def mane(coat):
    # Along the neck's crest, from the withers up to the poll, in tufts.
    crest = [add(q, (0, r[1] * 0.78, -r[1] * 0.62)) for q, r in zip(NECK, NECK_RADII)]
    crest.append((0, 0.7, 0.4))
    radii = [(0.05, 0.06), (0.06, 0.085), (0.055, 0.08), (0.04, 0.05)]
    strip = tube(rounded_path(crest, radii, 3), coat["mane"][0], 6)
    along = lambda pos, _: p.gradient(coat["mane"], (pos[1] + 0.1) / 0.8)
    return strip.painted(along)


def head(coat):
    skull = tube(rounded_path([(0, 0.02, -0.07), (0, -0.07, 0.08), (0, -0.2, 0.24), (0, -0.3, 0.37)],
                              [(0.11, 0.12), (0.125, 0.15), (0.09, 0.11), (0.1, 0.1)], 2), coat["coat"], 10)
    muzzle = lambda pos, _: coat["muzzle"] if pos[2] + 0.35 * pos[1] > 0.27 else coat["coat"]
    parts = [skull.painted(muzzle)]
    for side in (-1, 1):
        eye = (side * 0.108, -0.05, 0.1)
        parts += [ellipsoid(eye, (0.03, 0.038, 0.038), p.EYE, 8, 5),
                  ellipsoid(add(eye, (side * 0.022, 0.016, 0.014)), (0.01, 0.011, 0.011), p.SHINE, 5, 3),
                  ellipsoid((side * 0.045, -0.325, 0.44), (0.02, 0.014, 0.012), p.mix(coat["muzzle"], (0, 0, 0), 0.5),
                            6, 4, turn=rotation("x", -40)),
                  ellipsoid((side * 0.07, 0.1, -0.04), (0.032, 0.085, 0.022), coat["coat"], 6, 5,
                            turn=lambda q, s=side: rotation("z", -s * 14)(rotation("x", -12)(q)))]
    parts.append(ellipsoid((0, 0.09, 0.04), (0.055, 0.04, 0.075), coat["mane"][0], 8, 5, turn=rotation("x", 30)))
    return Mesh().merge(*parts)


def horn(coat):
    # Rings of light and shade wind up the cone.
    rings = [(0.045 * (1 - k / 10) ** 0.9, 0.032 * k) for k in range(11)]
    cone = lathe([(0.0, 0.0)] + rings + [(0.0, 0.33)], coat["horn"], 10)
    banded = lambda pos, _: p.mix(coat["horn"], (1, 1, 1), 0.45) if int(pos[1] / 0.045) % 2 else coat["horn"]
    return cone.painted(banded).transformed(rotation("x", 28))


def tail(coat):
    path = rounded_path([(0, 0.0, 0.0), (0, -0.05, -0.15), (0, -0.3, -0.3), (0, -0.6, -0.32), (0, -0.82, -0.26)],
                        [(0.05, 0.05), (0.08, 0.08), (0.105, 0.1), (0.1, 0.09), (0.05, 0.05)], 2)
    along = lambda pos, _: p.gradient(coat["mane"], -pos[1] / 0.85)
    return tube(path, coat["mane"][0], 8).painted(along)


def leg(coat, back):
    """A leg below its shoulder (front) or hip (`back`) joint, down to the hoof at -0.95."""
    if back:
        points = [(0, 0.05, 0.0), (0, -0.25, -0.05), (0, -0.5, -0.1), (0, -0.76, -0.03), (0, -0.86, 0.0)]
        radii = [(0.13, 0.16), (0.1, 0.12), (0.065, 0.07), (0.052, 0.058), (0.058, 0.06)]
    else:
        points = [(0, 0.05, 0.0), (0, -0.25, 0.02), (0, -0.5, 0.0), (0, -0.76, 0.0), (0, -0.86, 0.02)]
        radii = [(0.11, 0.13), (0.088, 0.1), (0.065, 0.07), (0.052, 0.058), (0.058, 0.06)]
    sock, top = coat["socks"]
    limb = tube(split_at(rounded_path(points, radii, 2), (top,)), coat["coat"], 8)
    limb = limb.painted(lambda pos, _: sock if pos[1] < top else coat["coat"])
    hoof = lathe([(0, -0.95), (0.074, -0.95), (0.07, -0.9), (0.062, -0.86), (0, -0.86)], p.HOOF, 10,
                 centre=(0, 0, points[-1][2] + 0.01))
    return Mesh().merge(limb, hoof)


def _saddle_layer(half_angle, front, back, lift, colour, raised):
    """A layer lying on the barrel's top, `lift` above it, between `back` and `front`
    along z and `half_angle` either side of the top; `raised` lifts its ends."""
    rows = []
    for i in range(9):
        z = back + (front - back) * i / 8
        edge = abs(i - 4) / 4
        row = []
        for j in range(11):
            a = math.radians(-half_angle + 2 * half_angle * j / 10)
            bump = raised * edge ** 3 * math.cos(a) ** 8 * (1.4 if z < 0 else 1.0)
            row.append(((0.3 + lift) * math.sin(a), -0.335 + (0.335 + lift) * math.cos(a) + bump, z))
        rows.append(row)
    return outward(grid_surface(rows, color=colour, closed=False), lambda q: (0, -0.335, q[2]))


def saddle():
    """The saddle on the barrel's top, about the seat point (the barrel's top is 0)."""
    blanket = _saddle_layer(78, 0.3, -0.36, 0.012, (0.25, 0.5, 0.95), 0.0)
    trim = lambda pos, _: p.GOLD if abs(pos[0]) > 0.27 or pos[2] > 0.27 or pos[2] < -0.33 else (0.25, 0.5, 0.95)
    seat = _saddle_layer(58, 0.22, -0.27, 0.035, p.LEATHER, 0.09)
    parts = [blanket.painted(trim), seat]
    for side in (-1, 1):
        strap = tube([((side * 0.325, -0.05, 0.0), 0.008, 0.025), ((side * 0.33, -0.42, 0.0), 0.008, 0.025)],
                     p.mix(p.LEATHER, (0, 0, 0), 0.3), 6)
        stirrup = tube(rounded_path([(side * 0.345, -0.42, -0.06), (side * 0.35, -0.47, 0.0),
                                     (side * 0.345, -0.42, 0.06)], [(0.012, 0.012)] * 3, 2), p.GOLD, 6)
        parts += [strap, stirrup]
    return Mesh().merge(*parts)


def parts(coat):
    """The meshes by rig part name."""
    out = {"torso": torso(coat), "neck": neck(coat), "mane": mane(coat), "head": head(coat), "tail": tail(coat),
           "leg_front": leg(coat, False), "leg_back": leg(coat, True)}
    if "horn" in coat:
        out["horn"] = horn(coat)
    return out

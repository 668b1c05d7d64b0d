"""The rider: one mesh per part of the rig, each about its joint, facing +z."""
import math

from meshgen.mesh import Mesh, rotation
from meshgen.shapes import ellipsoid, rounded_path, split_at, tube
from meshgen.vec import add

from . import palette as p

HEAD = ((0.0, 0.17, 0.0), (0.145, 0.15, 0.14))  # centre and radii above the neck joint


def on_face(x, y, lift=0.0):
    """The point of the head's front at (x, y), `lift` out from the skin."""
    (cx, cy, cz), (rx, ry, rz) = HEAD
    inside = max(1 - (x / rx) ** 2 - ((y - cy) / ry) ** 2, 0.0)
    return (x, y, cz + rz * math.sqrt(inside) + lift)


def face(look):
    parts = []
    for side in (-1, 1):
        eye = on_face(side * 0.055, 0.18, -0.006)
        parts += [ellipsoid(eye, (0.024, 0.032, 0.014), p.EYE, 8, 5),
                  ellipsoid(add(eye, (side * 0.007, 0.012, 0.011)), (0.008, 0.009, 0.004), p.SHINE, 5, 3),
                  ellipsoid(on_face(side * 0.088, 0.125, -0.004), (0.03, 0.018, 0.008), p.CHEEK, 6, 3),
                  ellipsoid((side * 0.142, 0.165, -0.005), (0.022, 0.038, 0.03), look["skin"], 6, 4)]
    smile = [(on_face(x, 0.122 - 0.014 * math.cos(math.pi * x / 0.07), 0.002), 0.007, 0.006)
             for x in (-0.036, -0.018, 0.0, 0.018, 0.036)]
    parts.append(tube(smile, p.SMILE, 6))
    parts.append(ellipsoid(on_face(0.0, 0.15, -0.005), (0.018, 0.016, 0.016), p.mix(look["skin"], p.CHEEK, 0.25),
                           6, 4))
    return parts


def hair(look):
    colour = look["hair"]
    centre = (0.0, 0.195, -0.012)
    parts = [ellipsoid(centre, (0.158, 0.155, 0.156), colour, 12, 6, turn=rotation("x", -38), top=100)]
    for x in (-0.075, -0.025, 0.025, 0.075):  # the fringe
        parts.append(ellipsoid(on_face(x, 0.262 - abs(x) * 0.3, -0.012), (0.04, 0.028, 0.025), colour, 6, 4,
                               turn=rotation("z", x * 250)))
    if look["style"] == "ponytail":
        parts.append(tube(rounded_path([(0, 0.22, -0.15), (0, 0.14, -0.22), (0, 0.0, -0.22), (0, -0.12, -0.17)],
                                       [(0.05, 0.05), (0.06, 0.055), (0.05, 0.045), (0.02, 0.02)], 2), colour, 8))
    elif look["style"] == "bun":
        parts.append(ellipsoid((0.0, 0.31, -0.08), (0.075, 0.07, 0.07), colour, 8, 5))
    return parts


def head(look):
    neck = tube(rounded_path([(0, -0.06, 0), (0, 0.08, 0)], [(0.052, 0.05), (0.05, 0.048)], 1), look["skin"], 10)
    skull = ellipsoid(HEAD[0], HEAD[1], look["skin"], 12, 8)
    # A big round head reads well on a small screen.
    grow = lambda q: (q[0] * 1.15, q[1] * 1.15, q[2] * 1.15)
    grown = Mesh().merge(skull, *face(look), *hair(look)).transformed(grow)
    return Mesh().merge(neck, grown)


def torso(look):
    # (height, half width, half depth) from the tunic's hem up to the collar.
    rings = [(-0.2, 0.0, 0.0), (-0.19, 0.17, 0.13), (-0.16, 0.2, 0.15), (-0.05, 0.18, 0.135), (0.05, 0.158, 0.115),
             (0.2, 0.152, 0.108), (0.36, 0.178, 0.118), (0.47, 0.182, 0.112), (0.54, 0.14, 0.09),
             (0.58, 0.07, 0.06), (0.6, 0.0, 0.0)]
    body = tube(split_at([((0.0, y, 0.0), a, b) for y, a, b in rings], (0.02, 0.085, -0.14, 0.535)),
                look["tunic"], 12)

    def colour(pos, _):
        y = pos[1]
        if 0.02 < y < 0.085:
            return p.BELT
        if y < -0.14 or y > 0.535:
            return look["trim"]
        return look["tunic"]
    buckle = ellipsoid((0.0, 0.052, 0.118), (0.035, 0.03, 0.012), p.BUCKLE, 6, 3)
    return Mesh().merge(body.painted(colour), buckle)


def arm(look, side):
    """The arm below its shoulder joint, leaning out a little to `side` (+1 right)."""
    lean = rotation("z", side * 6)
    path = rounded_path([lean(q) for q in ((0, 0.0, 0), (0, -0.28, 0.0), (0, -0.5, 0.01))],
                        [(0.062, 0.062), (0.052, 0.05), (0.042, 0.04)], 2)

    def colour(pos, _):
        if pos[1] > -0.26:
            return look["tunic"]
        return look["trim"] if pos[1] > -0.3 else look["skin"]
    limb = tube(split_at(path, (-0.26, -0.3)), look["tunic"], 8).painted(colour)
    shoulder = ellipsoid((0.0, -0.02, 0.0), (0.075, 0.08, 0.075), look["tunic"], 8, 5)
    hand = ellipsoid(lean((0.0, -0.555, 0.012)), (0.045, 0.062, 0.036), look["skin"], 8, 5)
    return Mesh().merge(limb, shoulder, hand)


def leg(look):
    trousers = tube(rounded_path([(0, 0.02, 0), (0, -0.3, 0.012), (0, -0.58, 0.0)],
                                 [(0.088, 0.09), (0.075, 0.075), (0.062, 0.062)], 2), look["trousers"], 8)
    boot = tube(rounded_path([(0, -0.55, 0), (0, -0.86, 0.0)], [(0.074, 0.074), (0.066, 0.066)], 2),
                look["boots"], 8)
    cuff = tube(rounded_path([(0, -0.555, 0), (0, -0.6, 0.0)], [(0.082, 0.082), (0.08, 0.08)], 1),
                p.mix(look["boots"], (1, 1, 1), 0.15), 8)
    foot = ellipsoid((0.0, -0.895, 0.045), (0.07, 0.056, 0.128), look["boots"], 8, 5)
    sole = lambda pos, _: p.mix(look["boots"], (0, 0, 0), 0.45) if pos[1] < -0.925 else look["boots"]
    return Mesh().merge(trousers, boot, cuff, foot.painted(sole))


def parts(look):
    """The meshes by rig part name."""
    return {"head": head(look), "torso": torso(look), "arm_l": arm(look, -1), "arm_r": arm(look, 1),
            "leg": leg(look)}

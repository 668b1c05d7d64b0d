"""The stream level's props: the glowing blue stepping stones, the grey stones that
crumble (whole, and the pieces they break into) and the bridge plank that grows across
the water. Each stone's origin is the middle of its flat top; it reaches down into the
stream bed."""
import math

from meshgen.mesh import Mesh, faceted
from meshgen.noise import hash01, value_noise
from meshgen.shapes import box, ellipsoid

from . import palette as p

# The stones' flat tops (radius, metres) and how far they reach down.
TOP_RADIUS = 0.8
DEPTH = 1.9
# How many pieces a crumbling stone breaks into, and where each sits on its top.
PIECES = 6
# The bridge's span along its local y at a y scale of 1 (the level stretches it).
BRIDGE_SPAN = 0.03

BLUE = [(0.08, 0.16, 0.5), (0.15, 0.42, 0.95), (0.62, 0.9, 1.0)]
GREY = [(0.36, 0.34, 0.33), (0.58, 0.56, 0.53), (0.72, 0.7, 0.66)]


def _shade(colours):
    """Colours from a stone's foot to its top, lighter on faces turned up."""
    return lambda pos, n: p.gradient(colours, min(max(1 + pos[1] / DEPTH, 0), 1) * 0.75 + 0.25 * max(n[1], 0))


def _stone(seed, radius, depth, colours):
    """A rough column with a flat top at y 0, coloured from its foot to its top."""
    body = ellipsoid((0, -depth * 0.45, 0), (radius * 1.12, depth * 0.6, radius * 1.12), (1, 1, 1), 10, 7)

    def bump(q):
        k = 0.85 + 0.3 * value_noise(math.atan2(q[0], q[2]) * 1.6 + 3, q[1] * 1.5 + 3, seed)
        return (q[0] * k, min(q[1], 0.0), q[2] * k)
    stone = faceted(body.transformed(bump))
    return stone.painted(_shade(colours))


def blue_stone(seed):
    """A stepping stone glowing blue, brightest on its top."""
    return _stone(seed, TOP_RADIUS, DEPTH, BLUE)


def glow(radius=1.7, segments=20):
    """A soft ring of light on the water round a blue stone: bright at the stone, fading
    to nothing at its rim (drawn added to what lies below)."""
    out = Mesh()
    for r, colour in ((TOP_RADIUS * 0.9, (0.25, 0.6, 1.0)), (radius, (0.0, 0.0, 0.0))):
        for j in range(segments):
            a = 2 * math.pi * j / segments
            out.vertex((r * math.sin(a), 0.0, r * math.cos(a)), (0, 1, 0), (0, 0), colour)
    for j in range(segments):
        k = (j + 1) % segments
        out.triangles += [(j, k, segments + k), (j, segments + k, segments + j)]
    return out


def grey_stone(seed):
    """A grey stone like the others, but with dark cracks across its top."""
    shade = _shade(GREY)
    crack = lambda pos: pos[1] > -0.05 and abs(value_noise(pos[0] * 3 + 11, pos[2] * 3 + 11, seed) - 0.5) < 0.05
    return _stone(seed, TOP_RADIUS, DEPTH, GREY).painted(
        lambda pos, n: (0.16, 0.14, 0.13) if crack(pos) else shade(pos, n))


def piece_offsets():
    """Where each piece of a crumbling stone sits: a ring over its top."""
    out = []
    for k in range(PIECES):
        a = 2 * math.pi * k / PIECES
        out.append((round(TOP_RADIUS * 0.5 * math.sin(a), 3), -0.2, round(TOP_RADIUS * 0.5 * math.cos(a), 3)))
    return out


def piece(k):
    """One chunk of a broken grey stone, about its own middle."""
    size = (0.32 + 0.1 * hash01(60, k), 0.28 + 0.08 * hash01(61, k), 0.3 + 0.1 * hash01(62, k))
    chunk = faceted(ellipsoid((0, 0, 0), size, (1, 1, 1), 6, 4))
    return chunk.painted(lambda pos, n: p.mix(GREY[1], GREY[2], max(n[1], 0) * 0.6 + 0.2 * hash01(63, k)))


def bridge():
    """A plank deck with low rails, running along y from 0 to BRIDGE_SPAN, 2.2 m wide
    along x; its local z points down into the deck. Stretched along y the planks open
    out across the whole span."""
    planks = 24
    pitch = BRIDGE_SPAN / planks
    parts = []
    for k in range(planks):
        shade = p.mix(p.WOOD, (1, 1, 1), 0.05 + 0.12 * hash01(70, k))
        parts.append(box((0, pitch * (k + 0.5), 0.05), (2.2, pitch * 0.85, 0.1), shade))
    for side in (-1, 1):
        rail = p.mix(p.WOOD, (0, 0, 0), 0.15)
        parts.append(box((side * 1.05, BRIDGE_SPAN / 2, -0.45), (0.1, BRIDGE_SPAN, 0.08), rail))
        parts.append(box((side * 1.05, BRIDGE_SPAN / 2, 0.08), (0.14, BRIDGE_SPAN, 0.16), rail))
        for k in range(0, planks + 1, 4):
            parts.append(box((side * 1.05, min(max(pitch * k, pitch / 2), BRIDGE_SPAN - pitch / 2), -0.2),
                             (0.1, pitch * 0.4, 0.5), rail))
    return Mesh().merge(*parts)


def models():
    """Every model of the stream level by its file name."""
    out = {"stream_glow": glow(), "stream_bridge": bridge()}
    for k in range(3):
        out["stream_blue_stone_%d" % k] = blue_stone(80 + k)
        out["stream_grey_stone_%d" % k] = grey_stone(90 + k)
    for k in range(PIECES):
        out["stream_piece_%d" % k] = piece(k)
    return out

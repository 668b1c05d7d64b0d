"""The textures, each a function of (u, v) in [0, 1) that tiles at the edges."""
import math

from meshgen.noise import fractal_noise, hash01, value_noise


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smoothstep(a, b, x):
    t = min(max((x - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def pebbles(u, v, cells, seed):
    """How far inside a pebble (0 outside, 1 at its middle) the point lies; one pebble
    at most in each of cells x cells, so the pattern tiles."""
    x, y = u * cells, v * cells
    best = 0.0
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            cx, cy = math.floor(x) + dx, math.floor(y) + dy
            i, j = cx % cells, cy % cells
            if hash01(seed, i, j, 9) > 0.55:
                continue
            px, py = cx + hash01(seed, i, j), cy + hash01(seed, i, j, 1)
            r = 0.18 + 0.2 * hash01(seed, i, j, 2)
            best = max(best, 1 - math.hypot(x - px, y - py) / r)
    return best


def grass(u, v):
    n = fractal_noise(u * 8, v * 8, 1, 8, 4)
    blades = value_noise(u * 64, v * 24, 2, (64, 24)) * 0.5 + value_noise(u * 24, v * 64, 3, (24, 64)) * 0.5
    colour = mix((0.34, 0.6, 0.24), (0.55, 0.8, 0.32), n * 0.8 + blades * 0.35 - 0.1)
    if hash01(4, int(u * 256), int(v * 256)) > 0.985:  # a few pale flecks
        colour = mix(colour, (0.85, 0.92, 0.55), 0.5)
    return colour + (1.0,)


def ground(u, v):
    n = fractal_noise(u * 6, v * 6, 5, 6, 4)
    colour = mix((0.46, 0.33, 0.21), (0.66, 0.5, 0.33), n)
    stone = pebbles(u, v, 10, 6)
    if stone > 0:
        colour = mix(colour, (0.7, 0.66, 0.6), min(stone * 2.5, 1.0) * 0.8)
    return colour + (1.0,)


def path(u, v):
    """A dirt track running along u; it fades out at both edges across v."""
    n = fractal_noise(u * 4, v * 4, 7, 4, 4)
    edge = 0.12 + 0.08 * value_noise(u * 16, 0.5, 8, 16)
    far_edge = 0.12 + 0.08 * value_noise(u * 16, 3.5, 8, 16)
    alpha = smoothstep(0.0, edge, v) * smoothstep(0.0, far_edge, 1 - v)
    colour = mix((0.68, 0.52, 0.34), (0.86, 0.72, 0.5), n)
    stone = pebbles(u, v, 20, 9)
    if stone > 0:
        colour = mix(colour, (0.9, 0.84, 0.72), min(stone * 2.5, 1.0) * 0.45)
    return colour + (alpha,)


def glow_trail(u, v):
    """The glowing path: a bright core across v that softens to nothing at both edges,
    with streaks of light and sparks running along u, for scrolling along it."""
    across = 1 - abs(2 * v - 1)
    alpha = smoothstep(0.0, 0.45, across)
    streak = fractal_noise(u * 3, v * 6, 14, (3, 6), 3)
    core = smoothstep(0.35, 1.0, across)
    warmth = min(max(core * 0.8 + (streak - 0.5) * 0.6, 0.0), 1.0)
    colour = mix((0.45, 0.75, 1.0), (1.0, 0.93, 0.62), warmth)
    spark = pebbles(u, v, 12, 15)
    if spark > 0:
        colour = mix(colour, (1.0, 1.0, 1.0), min(spark * 2.0, 1.0))
    return colour + (alpha * (0.75 + 0.25 * streak),)


def water(u, v):
    n = fractal_noise(u * 4, v * 4, 10, 4, 3)
    ripple = math.sin(2 * math.pi * (v * 6 + n * 1.6)) * 0.5 + 0.5
    sparkle = smoothstep(0.82, 0.98, ripple * (0.6 + 0.4 * value_noise(u * 8, v * 8, 11, 8)))
    colour = mix((0.22, 0.5, 0.78), (0.42, 0.72, 0.92), n)
    return mix(colour, (0.92, 0.98, 1.0), sparkle * 0.8) + (1.0,)


def bark(u, v):
    fibre = fractal_noise(u * 16, v * 2, 12, (16, 2), 3)
    # Thin cracks along the noise's middle contour, which runs with the fibres.
    crack = 1 - smoothstep(0.0, 0.05, abs(value_noise(u * 10, v * 2, 13, (10, 2)) - 0.5))
    colour = mix((0.36, 0.24, 0.15), (0.55, 0.38, 0.24), fibre)
    return mix(colour, (0.2, 0.13, 0.08), crack * 0.8) + (1.0,)

"""Deterministic value noise from an integer hash, optionally tiling with a period."""
import math


def hash01(*ints):
    """A repeatable pseudo-random number in [0, 1) for a tuple of integers."""
    h = 2166136261
    for n in ints:
        h = ((h ^ (n & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
        h ^= h >> 13
        h = (h * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return h / 4294967296.0


def _smooth(t):
    return t * t * (3 - 2 * t)


def _periods(period):
    if period is None:
        return None
    return period if isinstance(period, tuple) else (period, period)


def value_noise(x, y, seed=0, period=None):
    """Smooth noise in [0, 1] on a unit lattice; with `period` (cells, or a pair for
    x and y) it repeats every that many lattice cells."""
    x0, y0 = math.floor(x), math.floor(y)
    fx, fy = _smooth(x - x0), _smooth(y - y0)
    px, py = _periods(period) or (None, None)
    wx = (lambda n: n % px) if px else (lambda n: n)
    wy = (lambda n: n % py) if py else (lambda n: n)
    corner = lambda i, j: hash01(seed, wx(x0 + i), wy(y0 + j))
    top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * fx
    bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * fx
    return top + (bottom - top) * fy


def fractal_noise(x, y, seed=0, period=None, octaves=4):
    """Octaves of value noise, each twice as fine and half as strong, in [0, 1]."""
    total, weight, norm = 0.0, 1.0, 0.0
    for octave in range(octaves):
        f = 2 ** octave
        periods = _periods(period)
        scaled = (periods[0] * f, periods[1] * f) if periods else None
        total += weight * value_noise(x * f, y * f, seed + octave, scaled)
        norm += weight
        weight *= 0.5
    return total / norm

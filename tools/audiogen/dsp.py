"""Signal building blocks on plain lists of floats (-1..1) at RATE samples a second.

Per-sample work is kept in list comprehensions and map() so a minute of music renders
in seconds without numpy."""
import math
import random
from operator import add, mul

RATE = 22050
TAU = 2 * math.pi


def samples(seconds):
    return int(round(seconds * RATE))


def note_hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def silence(seconds):
    return [0.0] * samples(seconds)


# Oscillators. `hz` is a constant, or a pair (start, end) swept exponentially.
def _phases(hz, n):
    if isinstance(hz, tuple):
        start, end = hz
        if n <= 1 or start == end:
            return [TAU * start * i / RATE for i in range(n)]
        k = math.log(end / start) / n
        # The integral of start*exp(k*i): the phase of an exponential sweep.
        return [TAU * start * (math.exp(k * i) - 1) / (k * RATE) for i in range(n)]
    w = TAU * hz / RATE
    return [w * i for i in range(n)]


def sine(hz, seconds, phase=0.0):
    return [math.sin(p + phase) for p in _phases(hz, samples(seconds))]


def triangle(hz, seconds):
    return [2 / math.pi * math.asin(math.sin(p)) for p in _phases(hz, samples(seconds))]


def saw(hz, seconds, partials=8):
    """Band-limited: a few harmonics, softer than a raw ramp."""
    ph = _phases(hz, samples(seconds))
    out = [0.0] * len(ph)
    for k in range(1, partials + 1):
        out = list(map(add, out, [math.sin(k * p) * (0.6 / k) for p in ph]))
    return out


def square(hz, seconds, partials=6):
    ph = _phases(hz, samples(seconds))
    out = [0.0] * len(ph)
    for k in range(1, 2 * partials, 2):
        out = list(map(add, out, [math.sin(k * p) * (0.8 / k) for p in ph]))
    return out


def noise(seconds, seed):
    r = random.Random(seed)
    return [r.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def brown(seconds, seed):
    """Integrated noise, leaking back to zero: a deep rumble."""
    r, v, out = random.Random(seed), 0.0, []
    for _ in range(samples(seconds)):
        v = v * 0.985 + r.uniform(-0.12, 0.12)
        out.append(v)
    return normalize(out, 0.9)


# Filters.
def lowpass(x, hz):
    a = 1 - math.exp(-TAU * hz / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, hz):
    return list(map(lambda a, b: a - b, x, lowpass(x, hz)))


def _bandpass(x, centre, q):
    """One resonant two-pole band-pass (0 dB at `centre`)."""
    w = TAU * centre / RATE
    alpha = math.sin(w) / (2 * q)
    a0 = 1 + alpha
    b0, a1, a2 = alpha / a0, -2 * math.cos(w) / a0, (1 - alpha) / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for v in x:
        y = b0 * (v - x2) - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out.append(y)
    return out


def band(x, centre, width):
    """Noise (or anything) narrowed to `width` Hz round `centre`: two resonant stages,
    so little hiss is left far from the band."""
    q = max(0.3, centre / width)
    return _bandpass(_bandpass(x, centre, q), centre, q)


# Envelopes and shaping.
def gain(x, g):
    return [v * g for v in x]


def envelope(x, attack=0.005, release=0.05, hold=None):
    """Linear attack, optional hold, then a linear release to the end."""
    n = len(x)
    a, r = max(1, samples(attack)), max(1, samples(release))
    r = min(r, n)

    def at(i):
        if i < a:
            return i / a
        if i >= n - r:
            return (n - i) / r
        return 1.0
    return [v * at(i) for i, v in enumerate(x)]


def decay(x, seconds, attack=0.002):
    """A fast attack and an exponential fall with time constant `seconds`."""
    a = max(1, samples(attack))
    k = math.exp(-1.0 / (seconds * RATE))
    env = [min(1.0, i / a) * k ** i for i in range(len(x))]
    return list(map(mul, x, env))


def tremolo(x, hz, depth):
    w = TAU * hz / RATE
    return [v * (1 - depth * (0.5 + 0.5 * math.sin(w * i))) for i, v in enumerate(x)]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        out[:len(p)] = map(add, out[:len(p)], p)
    return out


def add_into(buf, at, x):
    """Adds `x` into `buf` from sample `at`, wrapping past the end (for loops)."""
    n = len(buf)
    while x:
        at %= n
        take = min(len(x), n - at)
        buf[at:at + take] = map(add, buf[at:at + take], x[:take])
        x, at = x[take:], at + take


def fade_ends(x, seconds):
    return envelope(x, seconds, seconds)


def normalize(x, peak):
    top = max((abs(v) for v in x), default=0.0)
    return x if top == 0 else [v * peak / top for v in x]

"""The voices of the music and the effects, each a note of a given length. Notes are
cached: a loop plays the same few notes many times."""
import math
from functools import lru_cache

from . import dsp


def _partials(hz, seconds, parts):
    """Sines at multiples of `hz`, each (multiple, level, decay seconds)."""
    n = dsp.samples(seconds)
    out = [0.0] * n
    for multiple, level, fall in parts:
        w = dsp.TAU * hz * multiple / dsp.RATE
        k = math.exp(-1.0 / (fall * dsp.RATE))
        out = [o + level * math.sin(w * i) * k ** i for i, o in enumerate(out)]
    return out


@lru_cache(maxsize=None)
def pluck(midi, seconds, bright=1.0):
    """A soft plucked bell: the melody's voice, and the chimes of the effects."""
    hz = dsp.note_hz(midi)
    x = _partials(hz, seconds, ((1, 0.7, 0.45), (2, 0.25 * bright, 0.18), (3, 0.12 * bright, 0.08),
                                (4.01, 0.06 * bright, 0.05)))
    return tuple(dsp.envelope(x, 0.004, min(0.04, seconds / 4)))


@lru_cache(maxsize=None)
def marimba(midi, seconds):
    """A wooden mallet: a quick, round note for counter-melodies."""
    hz = dsp.note_hz(midi)
    x = _partials(hz, seconds, ((1, 0.8, 0.22), (4, 0.15, 0.03), (10, 0.05, 0.01)))
    return tuple(dsp.envelope(x, 0.002, min(0.03, seconds / 4)))


@lru_cache(maxsize=None)
def pad(notes, seconds):
    """A warm held chord: slightly detuned sines with their octave, slow in and out."""
    n = dsp.samples(seconds)
    out = [0.0] * n
    for midi in notes:
        hz = dsp.note_hz(midi)
        for detune, level in ((0.998, 0.5), (1.002, 0.5), (2.0, 0.12)):
            w = dsp.TAU * hz * detune / dsp.RATE
            out = [o + level * math.sin(w * i) for i, o in enumerate(out)]
    x = dsp.envelope(out, seconds * 0.25, seconds * 0.3)
    return tuple(v / (len(notes) * 1.1) for v in x)


@lru_cache(maxsize=None)
def bass(midi, seconds):
    hz = dsp.note_hz(midi)
    x = _partials(hz, seconds, ((1, 0.8, 0.6), (2, 0.25, 0.25), (3, 0.08, 0.1)))
    return tuple(dsp.envelope(x, 0.01, min(0.06, seconds / 3)))


@lru_cache(maxsize=None)
def kick(level=1.0):
    x = dsp.sine((110.0, 42.0), 0.22)
    return tuple(dsp.gain(dsp.decay(x, 0.07, 0.001), level))


@lru_cache(maxsize=None)
def shaker(seed, level=1.0):
    x = dsp.highpass(dsp.noise(0.06, seed), 5000)
    return tuple(dsp.gain(dsp.decay(x, 0.014, 0.003), level))


@lru_cache(maxsize=None)
def rim(level=1.0):
    x = dsp.band(dsp.noise(0.08, 7), 1800, 1400)
    body = dsp.sine(820.0, 0.08)
    return tuple(dsp.gain(dsp.decay(dsp.mix(dsp.gain(x, 1.5), dsp.gain(body, 0.4)), 0.02, 0.001), level))


VOICES = {"pluck": pluck, "marimba": marimba}

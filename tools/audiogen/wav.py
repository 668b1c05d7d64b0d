"""16-bit mono WAV output, byte for byte the same for the same samples."""
import hashlib
import struct

from .dsp import RATE


def pcm16(x):
    """Clamped to the 16-bit range and rounded half away from zero."""
    out = bytearray()
    pack = struct.Struct("<%dh" % len(x)).pack
    vals = [int(max(-1.0, min(1.0, v)) * 32767 + (0.5 if v >= 0 else -0.5)) for v in x]
    out += pack(*vals)
    return bytes(out)


def wav_bytes(pcm):
    header = b"RIFF" + struct.pack("<I", 36 + len(pcm)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    return header + b"data" + struct.pack("<I", len(pcm)) + pcm


def digest(pcm):
    return hashlib.sha256(pcm).hexdigest()

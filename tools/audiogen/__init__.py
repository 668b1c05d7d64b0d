"""The game's own synthesiser: oscillators, envelopes and filters (dsp), voices built
from them (instruments), the sound effects (effects), the music loops (music) and WAV
output (wav). Pure Python at 22050 Hz mono; every clip is deterministic."""

#!/usr/bin/env python3
"""Writes every sound of the game with the game's own synthesiser (tools/audiogen).

    python3 tools/make_audio.py [CONTENT_DIR] [--no-ogg]

Writes, under CONTENT_DIR (default: the repository's content/), audio/:
  <Effect>.wav        each effect and ambient bed of tools/audiogen/effects.py
  <Mood>Music.ogg     each music loop of tools/audiogen/music.py (menu, gameplay, the
                      witch's house), encoded to Ogg Vorbis with SoX (Debian package sox)
  manifest.json       every clip's length and the SHA-256 of its 16-bit samples

The synthesis is deterministic, so every run writes the same samples; a Vorbis encoder
of another version may write other Ogg bytes for them, which is why the manifest holds
the samples' hash. --no-ogg skips the encoding (tools/check_generated.py uses it: the
WAV files and the manifest then show whether anything changed).
"""
import json
import os
import subprocess
import sys
import tempfile

from audiogen import dsp, effects, music
from audiogen.wav import digest, pcm16, wav_bytes

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def encode_ogg(pcm, path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "music.wav")
        write(wav, wav_bytes(pcm))
        subprocess.run(["sox", wav, "-C", "4", path], check=True)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    ogg = "--no-ogg" not in sys.argv
    out = os.path.join(args[0] if args else ROOT, "audio")
    os.makedirs(out, exist_ok=True)
    manifest = {}
    for name, (recipe, peak) in sorted(effects.EFFECTS.items()):
        pcm = pcm16(dsp.normalize(recipe(), peak))
        write(os.path.join(out, name + ".wav"), wav_bytes(pcm))
        manifest[name + ".wav"] = {"seconds": round(len(pcm) / 2 / dsp.RATE, 3), "pcm_sha256": digest(pcm)}
    for name, mood in sorted(music.MOODS.items()):
        if mood.seconds() < 60:
            sys.exit("%s repeats after %.1f s; a loop should run a minute at least" % (name, mood.seconds()))
        pcm = pcm16(music.render(mood))
        if ogg:
            encode_ogg(pcm, os.path.join(out, name + ".ogg"))
        manifest[name + ".ogg"] = {"seconds": round(len(pcm) / 2 / dsp.RATE, 3), "pcm_sha256": digest(pcm),
                                   "bpm": mood.bpm, "bars": mood.bars()}
    with open(os.path.join(out, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks that the committed content is what its generator scripts write today.

    python3 tools/check_generated.py [REPO_ROOT] [--only NAME]
    python3 tools/check_generated.py --list

Runs every generator (or the one named, e.g. "gameplay_scene" for
tools/make_gameplay_scene.py) into a fresh folder and compares each file it writes
with the one it replaces (under content/, or the test fixture it writes). --list
prints the names, one a line, for the build to make one test of each. PNG files are compared by their header and decompressed image
data, so a different zlib on another machine does not count as a change. Exit 1
with the stale files named, and the command that brings them up to date.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

# Each generator takes the folder to write into as its one argument: the content
# folder, or the test fixture it writes.
GENERATORS = [
    ("tools/make_gameplay_scene.py", "content"),
    ("tools/make_ui_sprites.py", "content"),
    ("tools/make_boot_scene.py", "content"),
    ("tools/make_main_menu.py", "content"),
    ("tools/make_promotion.py", "content"),
    ("tools/make_models.py", "content"),
    ("tools/make_textures.py", "content"),
    ("tools/make_animators.py", "content"),
    ("tools/make_practice_fixture.py", "tests/data/practice_level"),
    ("tools/make_icons.py", "packaging/icons"),
    # The Ogg files are left out: another Vorbis encoder writes other bytes for the
    # same samples, whose hashes the manifest holds.
    ("tools/make_audio.py --no-ogg", "content"),
]


def png_image(data):
    """The IHDR fields and the decompressed IDAT stream of a PNG file."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return data
    at, header, idat = 8, b"", b""
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    return header + zlib.decompress(idat)


def same(written, committed):
    if not os.path.exists(committed):
        return False
    with open(written, "rb") as a, open(committed, "rb") as b:
        new, old = a.read(), b.read()
    if written.endswith(".png"):
        return png_image(new) == png_image(old)
    return new == old


def stale_files(repo, generator, target, out):
    script, *flags = generator.split()
    subprocess.run([sys.executable, os.path.join(repo, script), out, *flags], check=True)
    for folder, _, files in os.walk(out):
        for name in files:
            written = os.path.join(folder, name)
            relative = os.path.relpath(written, out)
            if not same(written, os.path.join(repo, target, relative)):
                yield relative


def name_of(generator):
    """The generator's name: its script's without the folder, "make_" and ".py"."""
    stem = os.path.basename(generator.split()[0])[:-len(".py")]
    return stem[len("make_"):] if stem.startswith("make_") else stem


def main():
    args = sys.argv[1:]
    if args == ["--list"]:
        for generator, _ in GENERATORS:
            print(name_of(generator))
        return
    only = None
    if "--only" in args:
        at = args.index("--only")
        if at + 1 >= len(args):
            sys.exit("--only needs a generator's name (see --list)")
        only = args[at + 1]
        del args[at:at + 2]
        if only not in [name_of(g) for g, _ in GENERATORS]:
            sys.exit("no generator %s (see --list)" % only)
    repo = args[0] if args else os.path.join(os.path.dirname(__file__), "..")
    failed = False
    for generator, folder in GENERATORS:
        if only and name_of(generator) != only:
            continue
        with tempfile.TemporaryDirectory() as out:
            for relative in sorted(stale_files(repo, generator, folder, out)):
                print("%s/%s differs from what %s writes; run python3 %s" % (folder, relative, generator, generator))
                failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()

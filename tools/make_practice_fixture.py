#!/usr/bin/env python3
"""Writes the practice level as a test fixture: a flat meadow with a goal zone and a
fail zone, on which the gameplay tests ride through the game's core without a quest.

    python3 tools/make_practice_fixture.py [FOLDER]

Writes, under FOLDER (default: tests/data/practice_level), files that replace their
namesakes in a copy of the content folder: every row of the level table, made to play
the practice level, its template and its meshes (tools/scenegen/practice_level.py).
Bake its navigation mesh after it, as the levels' is:
build/tools/bake-navmesh tests/data/practice_level --over content.
"""
import os
import sys

from scenegen import practice_level
from scenegen.content import LEVEL_TABLE

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "practice_level")


def main():
    practice_level.write_level(sys.argv[1] if len(sys.argv) > 1 else FIXTURE, LEVEL_TABLE)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the gameplay scene and the content it places.

    python3 tools/make_gameplay_scene.py [CONTENT_DIR]

Writes, under CONTENT_DIR (default: the repository's content/):
  scenes/gameplay.json                   the gameplay scene: game manager, sounds,
                                         camera, light, the HUD on a 1920x1080 canvas
  templates/character_rider_horse.json   the rider-and-horse character
  assets/levels/*.json                   the rows of the level table
  assets/game_settings.json              the feature switches
  assets/gameplay/*.json                 the materials of the parts
  models/practice_*.obj                  the practice level's ground, path, pond and
                                         meadow (its grass and flowers in one mesh)
  templates/levels/whispering.json       the Whispering level (scenegen/whispering.py),
  models/whisper_terrain.obj             its ground and its night-sky materials

The pieces live in tools/scenegen/: the HUD (hud.py, widgets.py), the character, the
practice level, the scene around them and the materials.
"""
import sys

from meshgen.objfile import write_obj
from scenegen import character, gameplay_scene, practice_level, whispering
from scenegen.content import CHARACTER, LEVEL_TABLE, ROOT, SETTINGS, material, write
from scenegen.materials import MATERIALS


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    write(root, "scenes/gameplay.json", gameplay_scene.scene())
    write(root, CHARACTER, character.character())
    practice_level.write_level(root, LEVEL_TABLE[:2])
    whispering.write_level(root)
    write(root, SETTINGS, gameplay_scene.game_settings())
    for name, fields in MATERIALS.items():
        write(root, material(name), {"type": "Material", "fields": fields})


if __name__ == "__main__":
    main()

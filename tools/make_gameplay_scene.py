#!/usr/bin/env python3
"""Writes the gameplay scene and the content it places.

    python3 tools/make_gameplay_scene.py [CONTENT_DIR]

Writes, under CONTENT_DIR (default: the repository's content/):
  scenes/gameplay.json                   the gameplay scene: game manager, sounds,
                                         camera, light, the HUD on a 1920x1080 canvas
  templates/character_*.json            the rider-and-horse character of each
                                         rider of the shop (scenegen/roster.py)
  assets/levels/*.json                   the rows of the level table
  assets/game_settings.json              the feature switches
  assets/gameplay/*.json                 the materials of the parts
  templates/levels/broken_starlight.json the Broken Starlight level (row 0) and its
  templates/levels/starlight_beam.json   laser beam; models/starlight_terrain.obj and
                                         starlight_meadow_N.obj its ground and flowers
                                         (the meadow in squares, dressing.meadow_tiles)
  templates/levels/shimmering_stream.json  the stream level, with its ground, water,
  models/stream_{terrain,water_surface,bed}.obj,   bed and meadow meshes
  models/stream_meadow_N.obj
  templates/levels/witch_trick.json      the Witch Trick level (scenegen/witch_trick.py),
  models/witch_terrain.obj, witch_track.obj    its gorge, ridge and path
  templates/levels/path_of_light.json,   the Path of Light level, its ground and its
  models/path_of_light_*.obj             glowing path
  templates/levels/whispering.json       the Whispering level (scenegen/whispering.py),
  models/whisper_terrain.obj             its ground and its night-sky materials
  templates/effects/*.json               the bursts of the levels' coins and
                                         collectables (scenegen/levelkit.py)

The pieces live in tools/scenegen/: the HUD (hud.py, widgets.py), the character, the
quest levels (one module each), the scene around them and the materials. The
practice level is a test fixture (tools/make_practice_fixture.py).
"""
import sys

from scenegen import (broken_starlight, character, gameplay_scene, levelkit, path_of_light, roster,
                      shimmering_stream, whispering, witch_trick)
from scenegen.content import LEVEL_TABLE, ROOT, SETTINGS, material, write
from scenegen.materials import MATERIALS


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    write(root, "scenes/gameplay.json", gameplay_scene.scene())
    for rider in roster.RIDERS:
        write(root, roster.template(rider), character.character(rider.look, rider.coat))
    broken_starlight.write_level(root, LEVEL_TABLE[0])
    shimmering_stream.write_level(root)
    path_of_light.write_level(root)
    whispering.write_level(root)
    witch_trick.write_level(root)
    for path, effect in levelkit.pickup_effects().items():
        write(root, path, effect)
    write(root, SETTINGS, gameplay_scene.game_settings())
    for name, fields in MATERIALS.items():
        write(root, material(name), {"type": "Material", "fields": fields})


if __name__ == "__main__":
    main()

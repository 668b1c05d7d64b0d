#!/usr/bin/env python3
"""Writes the main menu scene and the character shop's content.

    python3 tools/make_main_menu.py [CONTENT_DIR]

Writes, under CONTENT_DIR (default: the repository's content/):
  scenes/main_menu.json          the menu: controller, tutorial, welcome-back reward,
                                 sounds, the lit stage and the screens (menugen/)
  assets/characters/*.json       one Character per rider of the shop (scenegen/roster.py)
  templates/shop/*.json          the rider and the horse of each, as the stage shows them
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menugen import scene  # noqa: E402
from scenegen import character, roster  # noqa: E402
from scenegen.content import ROOT, write  # noqa: E402


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    write(root, "scenes/main_menu.json", scene.scene())
    for index, rider in enumerate(roster.RIDERS):
        write(root, roster.asset(rider), scene.character_asset(index, rider))
        person, horse = roster.shop_models(rider)
        write(root, person, character.shop_rider(rider.look))
        write(root, horse, character.shop_horse(rider.coat))


if __name__ == "__main__":
    main()

"""Procedural low-poly meshes for the game's models, written as OBJ files."""

"""Shapes and icons of the interface sprites (tools/make_ui_sprites.py)."""

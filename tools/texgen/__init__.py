"""Procedural tileable textures written as PNG files."""

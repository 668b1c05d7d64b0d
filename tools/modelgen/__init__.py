"""The game's models: characters, nature and props, built from meshgen shapes."""

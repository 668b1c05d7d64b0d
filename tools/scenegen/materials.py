"""The materials of the gameplay scene's parts. Models carry their own colours on
their vertices, so their materials stay white; the ground, path, water and bark take
the generated textures (tools/make_textures.py)."""

MATERIALS = {
    "painted": {"color": [1, 1, 1, 1]},
    "grass": {"color": [1, 1, 1, 1], "mainTexture": "textures/grass.png"},
    "ground": {"color": [1, 1, 1, 1], "mainTexture": "textures/ground.png"},
    "dirt": {"shader": "Transparent", "color": [1, 1, 1, 1], "mainTexture": "textures/path.png"},
    "water": {"shader": "Transparent", "color": [0.85, 0.95, 1, 0.88], "mainTexture": "textures/water.png"},
    "bark": {"color": [1, 1, 1, 1], "mainTexture": "textures/bark.png", "mainTextureScale": [2, 3]},
    "birch_bark": {"color": [1, 1, 1, 1]},
    "meadow": {"shader": "Transparent", "color": [1, 0.9, 0.3, 0.5]},
    "hollow": {"shader": "Transparent", "color": [0.15, 0.05, 0.2, 0.7]},
    "path": {"shader": "Transparent", "color": [1, 1, 1, 0.9], "mainTexture": "textures/path_stripes.png"},
    # The Path of Light level: its ribbon of light added over the ground, crystals and
    # the wisp shining in their own colours, and the dusk sky.
    "glow_trail": {"shader": "Additive", "color": [1, 0.92, 0.7, 1], "mainTexture": "textures/glow_trail.png"},
    "glow": {"shader": "Unlit", "color": [1, 1, 1, 1]},
    "glow_wisp": {"shader": "Additive", "color": [1, 0.9, 0.55, 1]},
    # The star crystals to gather: warm gold, apart from the cool stones lining the glow.
    "crystal_gold": {"shader": "Unlit", "color": [1, 0.82, 0.45, 1]},
    "sky_dusk": {"shader": "Skybox", "skyTopColor": [0.2, 0.2, 0.5, 1], "skyHorizonColor": [0.96, 0.66, 0.6, 1],
                 "groundColor": [0.5, 0.45, 0.62, 1], "skyExponent": 1.3, "sunSize": 3.5},
    "sky": {"shader": "Skybox", "skyTopColor": [0.3, 0.55, 0.92, 1], "skyHorizonColor": [0.8, 0.9, 0.97, 1],
            "groundColor": [0.8, 0.9, 0.97, 1], "skyExponent": 1.6, "sunSize": 2.5},
}

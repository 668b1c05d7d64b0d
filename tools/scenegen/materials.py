"""The materials of the gameplay scene's parts."""

MATERIALS = {
    "ground": {"color": [0.38, 0.62, 0.3, 1]},
    "rock": {"color": [0.5, 0.5, 0.55, 1]},
    "bark": {"color": [0.42, 0.28, 0.16, 1]},
    "leaves": {"color": [0.22, 0.5, 0.25, 1]},
    "coat": {"color": [0.55, 0.36, 0.22, 1]},
    "mane": {"color": [0.2, 0.14, 0.1, 1]},
    "saddle": {"color": [0.6, 0.12, 0.1, 1]},
    "tunic": {"color": [0.2, 0.35, 0.75, 1]},
    "boots": {"color": [0.25, 0.2, 0.18, 1]},
    "skin": {"color": [0.95, 0.78, 0.62, 1]},
    "meadow": {"shader": "Transparent", "color": [1, 0.9, 0.3, 0.5]},
    "hollow": {"shader": "Transparent", "color": [0.15, 0.05, 0.2, 0.7]},
    "path": {"shader": "Transparent", "color": [1, 1, 1, 0.9], "mainTexture": "textures/path_stripes.png"},
    "sky": {"shader": "Skybox", "skyTopColor": [0.12, 0.2, 0.5, 1], "skyHorizonColor": [0.75, 0.7, 0.9, 1],
            "groundColor": [0.5, 0.55, 0.5, 1], "skyExponent": 1.5, "sunSize": 2.5},
}



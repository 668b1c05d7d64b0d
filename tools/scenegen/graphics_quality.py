"""The automatic graphics quality, one small object in every scene: it picks the quality
level and frame rate from the device as the scene starts and watches the frame rate."""
from .content import obj, comp


def graphics_settings():
    return obj("AutoGraphicsSettings", [comp("AutoGraphicsSettings")])

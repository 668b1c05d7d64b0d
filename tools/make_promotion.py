#!/usr/bin/env python3
"""Writes the sample cross promotion a developer can serve from this machine.

    python3 tools/make_promotion.py [CONTENT_DIR]

Writes, under CONTENT_DIR (default: the repository's content/):
  promotion/banner.txt          the banner's manifest: a GIF and two still banners
  promotion/icon_android.txt    the icon's manifests: three apps, the last one this
  promotion/icon_ios.txt        game itself (which the icon skips)
  promotion/*.png, *.gif        the pictures (tools/promogen/pictures.py)
  assets/promotion_settings.json  the manifests' addresses

The manifests and the settings name the folder as served on the loopback address:
    python3 -m http.server -b 127.0.0.1 8000 -d content/promotion
Records end with a line feed; the banner drops the empty record after the last one,
so only the banner manifest ends with one (the icon would count it as malformed).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from promogen import pictures  # noqa: E402
from scenegen.content import ROOT, write  # noqa: E402
from texgen.gif import gif_bytes  # noqa: E402
from texgen.png import write_png  # noqa: E402

SERVED = "http://127.0.0.1:8000/"
OWN_APP = "com.stardustriders.game"
# The promoted apps: identifier, banner, icon, store link.
APPS = [
    ("com.stardustriders.starquest", "banner_star_quest.gif", "icon_star_quest.png",
     "market://details?id=com.stardustriders.starquest"),
    ("com.stardustriders.ponydash", "banner_pony_dash.png", "icon_pony_dash.png",
     "market://details?id=com.stardustriders.ponydash"),
    ("com.stardustriders.magicfarm", "banner_magic_farm.png", "icon_magic_farm.png",
     "market://details?id=com.stardustriders.magicfarm"),
]
OWN_ICON = "icon_stardust_riders.png"


def record(identifier, picture, store):
    return "<next>".join([identifier, SERVED + picture, store])


def write_text(root, relative, text):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="") as out:
        out.write(text)


def write_pictures(root):
    w, h = pictures.BANNER
    write_png(root, "promotion/banner_pony_dash.png", w, h,
              pictures.banner(pictures.sunset, "PONY DASH", (1, 1, 1)))
    write_png(root, "promotion/banner_magic_farm.png", w, h,
              pictures.banner(pictures.meadow, "MAGIC FARM", (1, 0.97, 0.85)))
    palette, frames = pictures.gif_banner("STAR QUEST", 6)
    path = os.path.join(root, "promotion/banner_star_quest.gif")
    with open(path, "wb") as out:
        out.write(gif_bytes(w, h, palette, frames))
    s = pictures.ICON
    write_png(root, "promotion/icon_star_quest.png", s, s,
              pictures.icon((0.45, 0.25, 0.75), (0.2, 0.1, 0.45), pictures.icon_star, (1, 0.88, 0.35)))
    write_png(root, "promotion/icon_pony_dash.png", s, s,
              pictures.icon((1, 0.62, 0.3), (0.95, 0.35, 0.4), pictures.icon_horseshoe, (1, 1, 1)))
    write_png(root, "promotion/icon_magic_farm.png", s, s,
              pictures.icon((0.5, 0.85, 0.4), (0.25, 0.6, 0.3), pictures.icon_flower, (1, 0.95, 0.5)))
    write_png(root, "promotion/" + OWN_ICON, s, s,
              pictures.icon((0.35, 0.6, 1), (0.2, 0.35, 0.8), pictures.icon_star, (1, 1, 1)))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    os.makedirs(os.path.join(root, "promotion"), exist_ok=True)
    write_pictures(root)
    write_text(root, "promotion/banner.txt", "".join(record(a, b, s) + "\n" for a, b, _, s in APPS))
    icons = [record(a, i, s) for a, _, i, s in APPS] + [
        record(OWN_APP, OWN_ICON, "market://details?id=" + OWN_APP)]
    for platform in ("android", "ios"):
        write_text(root, "promotion/icon_%s.txt" % platform, "\n".join(icons))
    write(root, "assets/promotion_settings.json", {"type": "PromotionSettings", "fields": {
        "bannerManifest": SERVED + "banner.txt", "iconManifestAndroid": SERVED + "icon_android.txt",
        "iconManifestIos": SERVED + "icon_ios.txt"}})


if __name__ == "__main__":
    main()

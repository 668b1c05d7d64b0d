#!/usr/bin/env python3
"""Writes the game's models as OBJ files with a colour on every vertex.

    python3 tools/make_models.py [CONTENT_DIR]

Writes, under CONTENT_DIR (default: the repository's content/), models/:
  rider_<look>_<part>.obj    the rider's parts (head, torso, arm_l, arm_r, leg) in each
                             colouring of modelgen/palette.py RIDERS
  horse_<coat>_<part>.obj    the horse's parts (torso, neck, mane, head, tail, leg_front,
                             leg_back; the unicorn's horn) in each coat of HORSES
  saddle.obj                 the saddle with its blanket and stirrups
  tree_<kind>_trunk.obj, tree_<kind>_crown.obj    oak, pine and birch
  rock_<shape>.obj, grass_tuft_<n>.obj, flowers_<colour>.obj, coin.obj, fence.obj
  stream_*.obj               the stream level's stones (blue, grey, the grey ones'
                             pieces), the glow round a blue stone and the bridge
  starlight_*.obj            the Broken Starlight level's magic stick, its glow and
                             beacon, the net and the net's torn pieces
  witch_<part>.obj           the witch's parts, on the rider's rig
  witch_house.obj, witch_door.obj, witch_interior.obj, apple.obj    her house
  glow_stone.obj, star_crystal.obj, signpost.obj    the Path of Light level's props
  willow_*, whisper_flower_*, thorns_*, trail_stone_<n>, night_stars
                             the Whispering level's props (modelgen/whispering.py)

Each part sits about its joint of the character rig; the shapes are in tools/meshgen/,
the models in tools/modelgen/.
"""
import os
import sys

from meshgen.objfile import write_obj
from modelgen import horse, nature, palette, path_of_light, props, rider, starlight, stream, whispering, witch

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def models():
    """Every model by its file name."""
    out = {}
    for look, colours in palette.RIDERS.items():
        for part, mesh in rider.parts(colours).items():
            out["rider_%s_%s" % (look, part)] = mesh
    for coat, colours in palette.HORSES.items():
        for part, mesh in horse.parts(colours).items():
            out["horse_%s_%s" % (coat, part)] = mesh
    out["saddle"] = horse.saddle()
    for kind in ("oak", "pine", "birch"):
        out["tree_%s_trunk" % kind], out["tree_%s_crown" % kind] = getattr(nature, kind)()
    for name, seed, size in (("boulder", 11, (0.9, 0.75, 0.8)), ("slab", 12, (1.2, 0.4, 0.8)),
                             ("tall", 13, (0.55, 1.0, 0.5))):
        out["rock_" + name] = nature.rock(seed, size)
    for k in range(2):
        out["grass_tuft_%d" % k] = nature.grass_tuft(20 + k)
    for name, colour, seed in (("pink", (1.0, 0.55, 0.75), 30), ("yellow", (1.0, 0.88, 0.3), 31),
                               ("white", (1.0, 1.0, 0.97), 32), ("blue", (0.5, 0.65, 1.0), 33)):
        out["flowers_" + name] = nature.flowers(colour, seed)
    out["coin"] = props.coin()
    out["fence"] = props.fence()
    out.update(starlight.models())
    out.update(stream.models())
    for part, mesh in witch.parts().items():
        out["witch_" + part] = mesh
    for name in ("house", "door", "interior"):
        out["witch_" + name] = getattr(witch, name)()
    out["apple"] = witch.apple()
    out.update(path_of_light.models())
    out.update(whispering.models())
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    for name, mesh in models().items():
        write_obj(root, "models/%s.obj" % name, mesh, "%s, written by tools/make_models.py" % name.replace("_", " "))


if __name__ == "__main__":
    main()

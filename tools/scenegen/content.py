"""Building blocks of scene files: objects, components, bindings, parts."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

CHARACTER = "templates/character_rider_horse.json"
# The rows of the level table, in play order.
LEVEL_TABLE = ["assets/levels/broken_starlight.json", "assets/levels/shimmering_stream.json",
               "assets/levels/path_of_light.json", "assets/levels/whispering.json",
               "assets/levels/witch_trick.json"]
SETTINGS = "assets/game_settings.json"
# The store page, the privacy policy and the maker's page, for every scene's links.
LINKS = dict(StorePageLink="https://stardust-riders.example/store",
             PrivacyPolicyLink="https://stardust-riders.example/privacy",
             MoreGamesLink="https://stardust-riders.example/games")


# --- Objects -------------------------------------------------------------------------

def obj(name, components=(), children=(), **pose):
    o = {"name": name}
    for key in ("tag", "active", "position", "rotation", "scale"):
        if key in pose:
            o[key] = pose[key]
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def sound_entry(name, volume=1.0, loop=False, clip=None, duck=0.0):
    """An entry of a scene's sound table: its clip is audio/NAME.wav unless named; a
    `duck` holds the music down while it plays."""
    entry = {"name": name, "clip": ["audio/%s" % (clip or name + ".wav")], "volume": volume, "pitch": 1,
             "loop": loop}
    if duck:
        entry["duck"] = duck
    return entry


def call(target, op, arg=None, component=None):
    b = {"target": target, "op": op}
    if component:
        b["component"] = component
    if arg is not None:
        b["arg"] = arg
    return b


def material(name):
    return "assets/gameplay/%s.json" % name


def model(name):
    return "models/%s.obj" % name


def part(name, mesh, mat, position, scale=None, rotation=None, children=(), components=()):
    """A visible piece: its mesh sits on a child, so the part's own scale stays 1 and
    the animator's motions of the part move its children undistorted."""
    pose = {"position": position}
    if rotation:
        pose["rotation"] = rotation
    shape = obj("Mesh", [comp("MeshRenderer", mesh=mesh, material=material(mat))],
                **({"scale": scale} if scale else {}))
    return obj(name, components, [shape, *children], **pose)


def write(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


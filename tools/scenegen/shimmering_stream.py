"""The Shimmering Stream level and its row of the level table: the rider crosses a
stream alone, hopping over the glowing blue stepping stones to the far bank, while the
grey stones beside them crumble underfoot."""
import math

from modelgen import stream as props

from . import dressing, levelkit, stream_bed, terrain
from .bounds import bounds
from .camera_path import camera_keys
from .content import LEVEL_TABLE, obj, comp, call, material, model

L = "/ShimmeringStreamLevel"
TEMPLATE = "templates/levels/shimmering_stream.json"
ROW = LEVEL_TABLE[1]
LEVEL = dict(component="ShimmeringStream")
FAIL_CAMERA = L + "/FailCamera"
WIN_CAMERA = L + "/WinCamera"

# The way across at x = 0: the stones' tops stand a little above the water and a
# little below the banks, one walking hop apart (a hop on foot carries the rider
# 2.2 m forward and 1.2 m up; a running one 5 m), so a hop from anywhere on the
# middle of a stone lands on the next.
STONE_TOP = -0.15
BLUE_STONES = [(0.0, 11.2), (0.15, 13.6), (-0.1, 16.0), (0.1, 18.4), (0.0, 20.8)]
# Grey stones beside the way, tempting but crumbling 0.8 s after the rider lands.
GREY_STONES = [(3.3, 12.0), (3.0, 14.6), (3.4, 17.2), (3.1, 19.8), (-3.4, 12.6), (-3.1, 15.2), (-3.5, 17.8)]
# The box over a stone's top that the rider standing on it is in.
TRIGGER = [1.2, 1, 1.2]
START = [0, 0, 2]
# In the shallows by the near bank, where the rider lying in the water shows.
FAILED_POINT = [6, -0.85, 9.8]
# The bridge starts on the near bank and, stretched to its full y scale of 550,
# reaches the far one.
BRIDGE_START = [0, 0.02, 8.0]
# Coins on the near bank, on the walk from the start to the first stone.
COINS_Z = (4.6, 6.6)

MATERIALS = {
    "stream_water": {"shader": "Transparent", "color": [0.5, 0.82, 1, 0.72], "mainTexture": "textures/water.png",
                     "mainTextureScale": [1, 1]},
    "stream_blue": {"shader": "Unlit", "color": [1, 1, 1, 1]},
    "stream_glow": {"shader": "Additive", "color": [0.7, 0.9, 1, 1]},
    "stream_sky": {"shader": "Skybox", "skyTopColor": [0.22, 0.36, 0.78, 1], "skyHorizonColor": [0.86, 0.8, 0.93, 1],
                   "groundColor": [0.86, 0.8, 0.93, 1], "skyExponent": 1.3, "sunSize": 3},
}

# The meshes made for this level's ground and water, written beside the models.
MEADOW, MEADOW_MESHES = levelkit.meadow("stream_meadow", dressing.meadow_tiles(stream_bed.meadow_spots()),
                                        lambda spots: dressing.meadow_mesh(spots, stream_bed.height))
MESHES = {"stream_terrain": stream_bed.GROUND.mesh, "stream_water_surface": stream_bed.water,
          "stream_bed": stream_bed.bed, **MEADOW_MESHES}


def stone_collider(radius=props.TOP_RADIUS * 0.95, depth=props.DEPTH, sides=8):
    """MeshCollider fields: a column with a flat top at y 0, the stone to stand on."""
    turns = [2 * math.pi * k / sides for k in range(sides)]
    ring = [[round(radius * math.sin(a), 3), 0, round(radius * math.cos(a), 3)] for a in turns]
    vertices = ring + [[x, -depth, z] for x, _, z in ring] + [[0, 0, 0]]
    top = len(vertices) - 1
    triangles = []
    for k in range(sides):
        n = (k + 1) % sides
        triangles += [top, k, n, k, sides + k, sides + n, k, sides + n, n]
    return {"vertices": vertices, "triangles": triangles}


def blue_stone(k, x, z):
    path = "%s/Stones/BlueRock%d" % (L, k)
    # The rider standing on the stone is inside the trigger above it: the stone becomes
    # the respawn point, and a rider put back on it after a fall is seen from behind again.
    # The trigger is narrower than the top, so a rider sinking beside the stone never
    # reaches it.
    return levelkit.zone(L + "/Stones", "BlueRock%d" % k, [x, STONE_TOP + 0.5, z], TRIGGER, ["Player"],
                         enter=[call(L, "RegisterCube", path, **LEVEL), call(FAIL_CAMERA, "SetActive", False)],
                         rotation=[0, 40 * k, 0], children=[
        obj("Stone", [comp("MeshRenderer", mesh=model("stream_blue_stone_%d" % (k % 3)),
                           material=material("stream_blue")),
                      comp("MeshCollider", **stone_collider())], position=[0, -0.5, 0]),
        obj("Glow", [comp("MeshRenderer", mesh=model("stream_glow"), material=material("stream_glow"),
                          castShadows=False)], position=[0, stream_bed.WATER - STONE_TOP - 0.5 + 0.03, 0])])


def grey_stone(k, x, z):
    path = "%s/Stones/CrumblingRock%d" % (L, k)
    pieces = [obj("Piece%d" % n, [comp("MeshRenderer", mesh=model("stream_piece_%d" % n), material=material("painted")),
                                  comp("SphereCollider", radius=0.22)], position=list(offset))
              for n, offset in enumerate(props.piece_offsets())]
    return obj("CrumblingRock%d" % k, [
        comp("BoxCollider", isTrigger=True, center=[0, 0.5, 0], size=TRIGGER),
        comp("RockExplosion", OriginalRock=path + "/Whole", BreakRock=path + "/Pieces", explosionForce=6,
             explosionRadius=3, upwardsModifier=0.8),
    ], [obj("Whole", [comp("MeshRenderer", mesh=model("stream_grey_stone_%d" % (k % 3)), material=material("painted")),
                      comp("MeshCollider", **stone_collider())]),
        obj("Pieces", children=pieces)], position=[x, STONE_TOP, z], rotation=[0, 55 * k + 10, 0])


def stones():
    return obj("Stones", children=[blue_stone(k, x, z) for k, (x, z) in enumerate(BLUE_STONES)] +
               [grey_stone(k, x, z) for k, (x, z) in enumerate(GREY_STONES)])


def bridge():
    # Turned so its local y runs across the water (+z) and its local z points down.
    span = props.BRIDGE_SPAN
    return obj("Bridge", [comp("MeshRenderer", mesh=model("stream_bridge"), material=material("painted")),
                          comp("BoxCollider", center=[0, span / 2, 0.05], size=[2.2, span, 0.1])],
               position=BRIDGE_START, rotation=[90, 0, 0], active=False)


def zones():
    player = ["Player"]
    return [
        # The rider on the start mark hears the stream ahead; put back there after a
        # fall, the rider is seen from behind again.
        levelkit.zone(L, "StartZone", [START[0], 1, START[2]], [5, 2, 5], player,
                      enter=[call(L + "/StreamSound", "SetActive", True), call(FAIL_CAMERA, "SetActive", False)]),
        levelkit.zone(L, "JumpHintZone", [0, 1, 7.4], [10, 2, 2.6], player, enter=[call(L, "JumpText", **LEVEL)],
                      once=True),
        # Below the stones' tops, from the water's edge down: in here the rider has fallen in.
        levelkit.zone(L, "WaterZone", [0, -1.825, 15.0], [190, 2.75, 18], player,
                      enter=[call(FAIL_CAMERA, "SetActive", True), call(L, "LevelFail", **LEVEL)]),
        # Once across, the stream is behind the rider: walking back into it while the
        # win plays out fails nothing.
        levelkit.zone(L, "FarBankZone", [0, 1.2, 25.6], [60, 2.4, 3.6], player,
                      enter=[call(L + "/WaterZone", "SetActive", False), call(WIN_CAMERA, "SetActive", True),
                             call(L, "LevelComplete", **LEVEL)], once=True),
    ]


def cameras():
    # The win: from the far bank's woods, looking back at the rider arriving. The fall:
    # from the near bank, over the rider lying in the water.
    lens = {"fieldOfView": 55, "farClipPlane": 400}
    return [
        obj("WinCamera", [comp("CameraRig", priority=30, lookAtOffset=[0, 1, 0], lens=lens)],
            position=[4.5, 2.8, 30.5], active=False),
        obj("FailCamera", [comp("CameraRig", priority=30, followOffset=[1.2, 2.2, -2.8], offsetInTargetSpace=False,
                                lookAtOffset=[0, 0.2, 0], lens=lens)],
            position=[FAILED_POINT[0] + 1.2, 1.4, FAILED_POINT[2] - 2.8], active=False),
    ]


def wisp_track(path):
    """A light that hops from the near bank over the blue stones to the far bank,
    showing the way while the story tells it."""
    hops = [(5.0, [0, 0.8, 8.5])] + [(5.6 + 0.55 * k, [x, STONE_TOP + 0.6 + 0.5 * (k % 2 == 0), z])
                                       for k, (x, z) in enumerate(BLUE_STONES)] + [(8.9, [0, 1.0, 24.5])]
    return {"target": path, "keys": [{"time": t, "position": p, "rotation": [0, 0, 0]} for t, p in hops]}


def cut_scenes():
    wisp = L + "/CutScenes/StartUpCutScene/Wisp"
    return levelkit.cut_scenes(
        L,
        (["Beyond the meadow runs the <b>Shimmering Stream</b>.",
          "Its water is cold and quick: your unicorn must stay behind.",
          "Hop across on the <color=#66ccff>blue rocks</color>; the grey ones crumble under your feet!",
          "Reach the <b>far bank</b>!"],
         camera_keys([(0, [-15, 8, 3], [0, -0.5, 16]), (2.6, [-4.5, 3.2, -3.5], [0, 1, 2.5]),
                      (5.2, [3.5, 1.4, 8.5], [0, -0.2, 15]), (8.4, [2, 2.4, 17], [0, 0.6, 25]),
                      (10.4, [0.8, 3.4, 19.5], [0, 0.6, 27])]), 10.4,
         [wisp_track(wisp)],
         [obj("Wisp", [comp("MeshRenderer", mesh="Sphere", material=material("stream_glow"), castShadows=False)],
              position=[0, 0.8, 8.5], scale=[0.35, 0.35, 0.35])]),
        (["You crossed the <b>Shimmering Stream</b> alone!",
          "The far bank shines: <color=#ffcc00>well hopped</color>!"],
         camera_keys([(0, [6, 2.4, 29.5], [0, 1, 25]), (3.5, [-6, 3.2, 29], [0, 1, 25])]), 3.5),
        (["The cold current swept you off your feet...",
          "The far bank stays out of reach."],
         camera_keys([(0, [10, 2.5, 5.5], [6, -1, 10.5]), (3.5, [2.5, 4, 5], [6, -1, 11])]), 3.5))


def scenery():
    water = L + "/Scenery/Water"
    loose = [obj("Stone%d" % k, [comp("MeshRenderer", mesh=model("rock_" + shape), material=material("painted"))],
                 position=[x, y, z], rotation=[0, yaw, 0], scale=[size] * 3)
             for k, (shape, x, y, z, yaw, size) in enumerate(stream_bed.stones())]
    return obj("Scenery", children=[
        obj("Bed", [comp("MeshRenderer", mesh=model("stream_bed"), material=material("ground"), castShadows=False)]),
        obj("Water", [comp("MeshRenderer", mesh=model("stream_water_surface"), material=material("stream_water"),
                           castShadows=False),
                      comp("MovePathTexture", scrollSpeed=0.12, rend=water + "#MeshRenderer")]),
        MEADOW,
        obj("LooseStones", children=loose),
    ])


def stream_sound():
    # Heard from the crossing, louder close to the water.
    sound = levelkit.sound("StreamSound", "Stream.wav", volume=0.8, loop=True, spatial=True)
    sound["components"][0]["fields"].update(minDistance=4, maxDistance=40)
    sound["position"] = [0, -0.5, stream_bed.CROSSING]
    return sound


def level():
    return obj("ShimmeringStreamLevel", [
        comp("ShimmeringStream", PlayerPos=L + "/PlayerPos", HorsePos=L + "/HorsePos",
             LevelFailedPoint=L + "/FailedPoint", VirtualCamera=WIN_CAMERA + "#CameraRig",
             FailedVirtualCamera=FAIL_CAMERA + "#CameraRig", Path=L + "/Bridge",
             DestructionRock=["%s/Stones/CrumblingRock%d" % (L, k) for k in range(len(GREY_STONES))],
             BlueRock=["%s/Stones/BlueRock%d" % (L, k) for k in range(len(BLUE_STONES))]),
        # A clear evening over the water: a violet haze on the horizon, a warm low sun.
        comp("LigtingSettings", fogColor=[0.84, 0.8, 0.92, 1], fogDensity=0.016, enableFog=True,
             Skybox=material("stream_sky"), LightColor=[1, 0.9, 0.78, 1], LightIntensity=1.05),
    ], [
        obj("Ground", [comp("MeshCollider", **stream_bed.GROUND.collider())], [
            obj("Grass", [comp("MeshRenderer", mesh=model("stream_terrain"), material=material("grass"),
                               castShadows=False)])]),
        obj("PlayerPos", position=START),
        # The unicorn waits on the near bank, out of the way (the level hides it).
        obj("HorsePos", position=[-6, 0, -1], rotation=[0, 30, 0]),
        obj("FailedPoint", position=FAILED_POINT),
        *cameras(),
        stones(),
        levelkit.coins(L, "Coins", [(0, round(stream_bed.height(0, z), 3), z) for z in COINS_Z]),
        bridge(),
        *zones(),
        cut_scenes(),
        scenery(),
        stream_sound(),
        levelkit.trees("Woods", stream_bed.trees()),
        bounds(L, *terrain.walled_area(), {"Player": "PlayerPos", "Animal": "HorsePos"}),
    ])


def level_row():
    return levelkit.level_row(TEMPLATE, "Cross the <b>Shimmering Stream</b> alone on the "
                                        "<color=#66ccff>blue rocks</color>: JUMP at each edge, and keep off the "
                                        "grey rocks, they crumble! Tap <color=#ffcc00>ROCKS</color> for a bridge.")


def write_level(root):
    """The stream level, its meshes and materials, and its row of the level table."""
    levelkit.write_level(root, "tools/scenegen/shimmering_stream.py", {TEMPLATE: level(), ROW: level_row()},
                         MATERIALS, MESHES)

"""The Path of Light level and its row of the level table.

Dusk in a quiet valley. The rider starts on foot by the signposts that point to the
horse grazing apart; mounted, the guidance path leads to the gate stones where a
glowing path begins. From there the rider follows the glow alone over the valley to
the ring of star crystals at its end. The zones along both edges wake when the horse
reaches the gate: straying off the light fails the level."""
import math

from meshgen.mesh import Mesh
from meshgen.noise import fractal_noise, hash01
from meshgen.shapes import catmull_rom

from . import levelkit, terrain
from .bounds import bounds
from .camera_path import camera_keys
from .content import obj, comp, call, material, model, part

L = "/PathOfLightLevel"
TEMPLATE = "templates/levels/path_of_light.json"
ROW = "assets/levels/path_of_light.json"
SCRIPT = "PathofLightManager"

# The glow's centre line over the ground (x, z), from the gate to the star ring, and
# its width. The edges' zones stand EDGE_GAP beyond the light.
GLOW = [(2, 0), (2, 8), (0, 15), (-5, 21), (-7, 28), (-4, 34), (2, 38), (6, 40)]
WIDTH = 5.5
EDGE_GAP = 0.75
EDGE_DEPTH = 3.0
# Metres each edge zone runs on past its piece of the line, closing the outer side of a bend.
EDGE_OVERLAP = 1.6
# Metres of glow one repeat of its texture covers, along the path.
GLOW_TILE = 5.0

PLAYER_AT, HORSE_AT = (-8.0, -9.0), (7.0, -8.0)
FAILED_AT = (-15.0, 14.0)
RING_AT = (9.5, 42.0)
# The star crystals to gather, by their points of the line: the last lies a few metres
# short of the star ring, so gathering them all is a win of its own. Coins lie between
# them, and on the walk from the start to the horse.
CRYSTALS_AT = (6, 11, 16, 21, 26, 30)
GLOW_COINS_AT = (8, 13, 18, 23, 28)
WALK_COINS_AT = (0.35, 0.5, 0.65)
# The gate zone's depth along the glow; the edges' zones begin beyond it, where the
# gate's crystals no longer hold the horse on the light.
GATE_DEPTH = 3.0
# Ground kept level round the places the level is played in: (x, z, radius).
LEVEL_GROUND = [(0.0, -7.0, 12.0), (FAILED_AT[0], FAILED_AT[1], 6.0), (RING_AT[0], RING_AT[1], 8.0)]


# The centre line smoothed, one point about every metre and a half.
LINE = catmull_rom(GLOW, 5)


def _along(k):
    """The unit direction of the line at point k."""
    (ax, az), (bx, bz) = LINE[max(k - 1, 0)], LINE[min(k + 1, len(LINE) - 1)]
    d = math.hypot(bx - ax, bz - az)
    return (bx - ax) / d, (bz - az) / d


def _beside(k, offset):
    """The point `offset` metres to the right of the line at point k (left when
    negative)."""
    (x, z), (dx, dz) = LINE[k], _along(k)
    return x + dz * offset, z - dx * offset


def distance_to_glow(x, z):
    return min(math.hypot(x - px, z - pz) for px, pz in LINE)


def _ramp(t):
    return min(max(t, 0.0), 1.0)


def relief(x, z):
    """Soft knolls round the valley floor; the glow's own strip stays flat, and the
    relief fades out at the field's edge where the ring of hills begins."""
    (x0, x1, z0, z1) = terrain.FIELD
    edge = min(x - x0, x1 - x, z - z0, z1 - z)
    level = _ramp((distance_to_glow(x, z) - 7) / 8) * _ramp(edge / 10)
    for cx, cz, r in LEVEL_GROUND:
        level *= _ramp((math.hypot(x - cx, z - cz) - r) / 6)
    return 2.2 * fractal_noise(x / 14 + 3, z / 14 + 7, 61, None, 3) * level


def dusk_tint(x, y, z):
    """The grass under the evening sky: cool in the dips, warmer on the knolls."""
    r, g, b = terrain.grass_tint(x, y, z)
    return r * (0.82 + 0.015 * min(max(y, 0.0), 10.0)), g * 0.9, min(b * 1.05, 1.0)


GROUND = terrain.Ground(relief, spacing=3.5, tint=dusk_tint)


def glow_mesh():
    """The ribbon of light on the ground: u runs along it (the texture flows that
    way), v across it."""
    out = Mesh()
    run = 0.0
    for k, (x, z) in enumerate(LINE):
        if k:
            run += math.hypot(x - LINE[k - 1][0], z - LINE[k - 1][1])
        for side in (-1, 1):
            px, pz = _beside(k, side * WIDTH / 2)
            out.vertex((round(px, 3), 0.04, round(pz, 3)), (0, 1, 0), (run / GLOW_TILE, (side + 1) / 2))
        if k:
            # Left and right corners of this row and the last, wound to face up.
            a = 2 * k
            out.triangles += [(a - 2, a + 1, a - 1), (a - 2, a, a + 1)]
    return out


MESHES = {"path_of_light_terrain": GROUND.mesh, "path_of_light_glow": glow_mesh}


# --- Zones -------------------------------------------------------------------------

EDGES = L + "/GlowEdges"
GATE = L + "/GateZone"
END = L + "/StarRingZone"
# The glow hums from the gate until the ride ends, won or lost.
HUM = L + "/Sounds/GlowHum"


def _script(op, arg=None):
    return call(L, op, arg, component=SCRIPT)


CRYSTALS = L + "/StarCrystals"


def gate_zone():
    # The horse at the gate: the glow takes over from the guidance path, its edges wake,
    # and so do its end and its crystals' reach, so only a ride that came through the
    # gate can win.
    x, z = GLOW[0]
    reach = [call("%s/Item%d" % (CRYSTALS, k), "SetEnabled", True, component="BoxCollider")
             for k in range(len(CRYSTALS_AT))]
    return levelkit.zone(L, "GateZone", [x, 1, z + GATE_DEPTH / 2], [WIDTH, 2, GATE_DEPTH], ["Animal"],
                         enter=[_script("CollideChecked", True), call(EDGES, "SetActive", True),
                                call(END, "SetActive", True), *reach, call(HUM, "SetActive", True)], once=True)


def end_zone():
    x, z = LINE[-2]
    return levelkit.zone(L, "StarRingZone", [x, 1, z], [WIDTH + 1, 2, 3], ["Animal"],
                         enter=[_script("LevelComplete"), call(EDGES, "SetActive", False),
                                call(HUM, "SetActive", False), call(L + "/Sounds/StarChime", "SetActive", True)],
                         once=True, rotation=[0, _yaw(len(LINE) - 2), 0], active=False)


def _yaw(k):
    dx, dz = _along(k)
    return round(math.degrees(math.atan2(dx, dz)), 2)


def edge_zones():
    """Boxes along both edges of the glow, each over a few points of the line; the
    first the horse strays into fails the level and puts the others to sleep."""
    zones, step = [], 2
    offset = WIDTH / 2 + EDGE_GAP + EDGE_DEPTH / 2
    fail = [_script("LevelFail"), call(EDGES, "SetActive", False), call(END, "SetActive", False),
            call(CRYSTALS, "SetActive", False), call(HUM, "SetActive", False)]
    first = next(k for k, (x, z) in enumerate(LINE) if z - GLOW[0][1] >= GATE_DEPTH)
    for n, k in enumerate(range(first, len(LINE) - 1, step)):
        j = min(k + step, len(LINE) - 1)
        (ax, az), (bx, bz) = LINE[k], LINE[j]
        run = math.hypot(bx - ax, bz - az)
        dx, dz = (bx - ax) / run, (bz - az) / run
        mx, mz = (ax + bx) / 2, (az + bz) / 2
        for name, side in (("Left", -1), ("Right", 1)):
            zones.append(levelkit.zone(EDGES, "%s%d" % (name, n),
                                       [round(mx + side * dz * offset, 3), 1, round(mz - side * dx * offset, 3)],
                                       [EDGE_DEPTH, 2, round(run + EDGE_OVERLAP, 3)], ["Animal"], enter=fail,
                                       rotation=[0, round(math.degrees(math.atan2(dx, dz)), 2), 0]))
    return obj("GlowEdges", children=zones, active=False)


# --- Scenery -----------------------------------------------------------------------

def _on_ground(x, z):
    return round(GROUND.height(x, z), 3)


def glow_stones():
    """Crystal clusters lining both edges of the glow."""
    stones = []
    for n, k in enumerate(range(1, len(LINE) - 1, 2)):
        for side in (-1, 1):
            sx, sz = _beside(k, side * (WIDTH / 2 + 0.35))
            stones.append(obj("Stone%d%s" % (n, "LR"[side > 0]),
                              [comp("MeshRenderer", mesh=model("glow_stone"), material=material("glow"),
                                    castShadows=False)],
                              position=[round(sx, 3), 0, round(sz, 3)],
                              rotation=[0, round(hash01(71, n, side) * 360), 0]))
    return obj("GlowStones", children=stones)


def _ring_gap():
    """The direction (radians, from +x towards +z) from the ring's middle to where the
    glow comes in."""
    x, z = LINE[-3]
    return math.atan2(z - RING_AT[1], x - RING_AT[0])


def crystal(name, x, z, spin):
    """A tall star crystal, its star slowly turning."""
    return part(name, model("star_crystal"), "glow", [round(x, 3), _on_ground(x, z), round(z, 3)],
                components=[comp("AutoRotary", vector=[0, spin, 0]),
                            comp("CapsuleCollider", center=[0, 1.2, 0], radius=0.35, height=2.4)])


def star_ring():
    """Tall crystals round the glow's end, open where the glow comes in and on the
    far side, where the horse walks on after the win."""
    crystals = []
    for k in (2, 3, 4, 6, 7, 8):
        a = _ring_gap() + 2 * math.pi * k / 10
        crystals.append(crystal("Crystal%d" % k, RING_AT[0] + 4.2 * math.cos(a), RING_AT[1] + 3.4 * math.sin(a),
                                20 + 5 * k))
    return obj("StarRing", children=crystals)


def gate():
    """Two star crystals either side of where the glow begins."""
    x, z = GLOW[0]
    return obj("Gate", children=[crystal("Crystal%d" % k, x + side * (WIDTH / 2 + 0.6), z + GATE_DEPTH / 2, 30)
                                 for k, side in enumerate((-1, 1))])


def signposts():
    """Signs from the rider's start to the horse, their arrows pointing the way."""
    posts = []
    (x0, z0), (x1, z1) = PLAYER_AT, HORSE_AT
    yaw = math.degrees(math.atan2(x1 - x0, z1 - z0)) - 90
    for k, t in enumerate((0.2, 0.55)):
        x, z = x0 + (x1 - x0) * t, z0 + (z1 - z0) * t - 2.0
        posts.append(part("Sign%d" % k, model("signpost"), "painted", [round(x, 3), _on_ground(x, z), round(z, 3)],
                          rotation=[0, round(yaw, 2), 0],
                          components=[comp("BoxCollider", center=[0, 0.8, 0], size=[0.3, 1.6, 0.3])]))
    return obj("Signs", children=posts)


def woods():
    """Trees on the valley's slopes, kept off the glow, the start and the hollow."""
    placed = []
    keep_clear = [(PLAYER_AT, 6), (HORSE_AT, 6), (FAILED_AT, 5), (RING_AT, 8)]
    for i in range(8):
        for j in range(9):
            x = -26 + (i + 0.2 + 0.6 * hash01(81, i, j)) * 6.5
            z = -16 + (j + 0.2 + 0.6 * hash01(81, i, j, 1)) * 6.9
            h = hash01(81, i, j, 2)
            if distance_to_glow(x, z) < 8 or h > 0.55:
                continue
            if any(math.hypot(x - cx, z - cz) < r for (cx, cz), r in keep_clear):
                continue
            kind = "pine" if h < 0.3 else "birch" if h < 0.42 else "oak"
            placed.append((kind, round(x, 2), round(GROUND.height(x, z) - 0.05, 3), round(z, 2),
                           round(h * 3600 % 360), round(0.85 + 0.6 * h, 2)))
    return levelkit.trees("Woods", placed)


def hollow():
    """The dark patch beside the glow where a lost horse ends up."""
    x, z = FAILED_AT
    return obj("ShadowHollow", [comp("MeshRenderer", mesh="Cylinder", material=material("hollow"),
                                     castShadows=False)],
               position=[x, _on_ground(x, z) + 0.03, z], scale=[6, 0.02, 6])


def sounds():
    return obj("Sounds", children=[dict(levelkit.sound("Meadow", "Meadow.wav", 0.45, loop=True), active=True),
                                   levelkit.sound("GlowHum", "GlowHum.wav", 0.5, loop=True),
                                   levelkit.sound("StarChime", "StarChime.wav", 0.9)])


def wisp():
    """A spark of light that flies the glow in the opening cut scene."""
    return obj("Wisp", [comp("MeshRenderer", mesh="Sphere", material=material("glow_wisp"), castShadows=False)],
               position=[2, 1.2, 0], scale=[0.5, 0.5, 0.5])


def star_crystals():
    """Small crystals floating over the glow, each one's reach spanning the light, so
    a horse kept on the glow gathers them all; the last one wins the level. Their
    reach sleeps until the gate wakes it."""
    points = [(*LINE[k][:1], _on_ground(*LINE[k]), LINE[k][1], _yaw(k)) for k in CRYSTALS_AT]
    points = [(round(x, 3), y, round(z, 3), yaw) for x, y, z, yaw in points]
    group = levelkit.collectables(L, "StarCrystals", points, levelkit.floating_crystal("crystal_gold"),
                                  [WIDTH - 1, 2.5, 1.2], half="Half the star crystals gathered: keep to the light!",
                                  whole="Every star crystal gathered: the path of light is yours!", win=True)
    for item in group["children"]:
        for c in item["components"]:
            if c["type"] == "BoxCollider":
                c["enabled"] = False
    return group


def coins():
    (x0, z0), (x1, z1) = PLAYER_AT, HORSE_AT
    walk = [(x0 + (x1 - x0) * t, z0 + (z1 - z0) * t) for t in WALK_COINS_AT]
    glow = [LINE[k] for k in GLOW_COINS_AT]
    return levelkit.coins(L, "Coins", [(round(x, 3), _on_ground(x, z), round(z, 3)) for x, z in walk + glow])


# --- Cut scenes --------------------------------------------------------------------

def cut_scenes():
    ring_x, ring_z = RING_AT
    wisp_keys = [{"time": round(0.5 + 5.5 * k / (len(LINE) - 1), 3), "position": [x, 1.2, z],
                  "rotation": [0, 0, 0]} for k, (x, z) in enumerate(LINE)]
    wisp_track = {"target": L + "/CutScenes/StartUpCutScene/Wisp", "keys": wisp_keys}
    return levelkit.cut_scenes(
        L,
        (["Dusk settles on the valley, and a <b>path of light</b> wakes in the grass.",
          "Find your horse, ride to the glow and <color=#ffcc00>follow it to the star crystals</color>!",
          "Stay on the light: the dark beside it leads nowhere."],
         camera_keys([(0, [10, 6, -4], [2, 0.5, 4]), (2.5, [-9, 8, 14], [-4, 0.5, 24]),
                      (5.5, [-2, 9, 30], [ring_x, 1, ring_z]), (8.0, [0, 4, -15], [0, 0.5, -6])]),
         8.5, [wisp_track], [wisp()]),
        (["The star crystals blaze awake: <b>you followed the light</b>!",
          "Your horse trots on into the starry night."],
         camera_keys([(0, [ring_x - 6, 3, ring_z - 7], [ring_x, 1.2, ring_z]),
                      (3, [ring_x + 5, 4, ring_z - 6], [ring_x, 1.2, ring_z + 1])]), 3.5),
        (["The glow slipped away under the hooves...",
          "Lost in the dark, the path of light fades."],
         camera_keys([(0, [FAILED_AT[0] + 7, 6, FAILED_AT[1] - 6], [FAILED_AT[0], 0.5, FAILED_AT[1]]),
                      (3, [FAILED_AT[0] + 4, 3, FAILED_AT[1] - 4], [FAILED_AT[0], 0.8, FAILED_AT[1]])]), 3.0))


# --- The level ---------------------------------------------------------------------

def marks():
    start_x, start_z = GLOW[0]
    ring_x, ring_z = RING_AT
    facing = lambda a, b: round(math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])), 2)
    return [
        obj("PlayerPos", position=[PLAYER_AT[0], 0, PLAYER_AT[1]], rotation=[0, facing(PLAYER_AT, HORSE_AT), 0]),
        obj("HorsePos", position=[HORSE_AT[0], 0, HORSE_AT[1]], rotation=[0, -90, 0]),
        obj("LevelStartPath", position=[start_x, 0, start_z + GATE_DEPTH / 2]),
        obj("LevelCompletePoint", position=[ring_x, 0, ring_z], rotation=[0, 60, 0]),
        obj("Waypoint", position=[round(ring_x - 7 * math.cos(_ring_gap()), 3), 0,
                                  round(ring_z - 7 * math.sin(_ring_gap()), 3)]),
        obj("LevelFailedPoint", position=[FAILED_AT[0], _on_ground(*FAILED_AT), FAILED_AT[1]], rotation=[0, 200, 0]),
    ]


def level():
    path = L + "/Destination/PathLine"
    glow = L + "/Glow"
    return obj("PathOfLightLevel", [
        comp("NavMeshSurface", settings={"agentRadius": 0.4, "cellSize": 0.3}),
        comp(SCRIPT, PlayerPos=L + "/PlayerPos", HorsePos=L + "/HorsePos", DestinationTarget=L + "/Destination",
             LevelStartPath=L + "/LevelStartPath", LevelFailedPoint=L + "/LevelFailedPoint",
             LevelCompletePoint=L + "/LevelCompletePoint", Waypoint=L + "/Waypoint"),
        comp("LigtingSettings", fogColor=[0.56, 0.5, 0.72, 1], fogDensity=0.016, enableFog=True,
             Skybox=material("sky_dusk"), LightColor=[1, 0.78, 0.62, 1], LightIntensity=0.85),
    ], [
        obj("Ground", [comp("MeshCollider", **GROUND.collider())], [
            obj("Grass", [comp("MeshRenderer", mesh=model("path_of_light_terrain"), material=material("grass"),
                                  castShadows=False)])]),
        *marks(),
        obj("Glow", [comp("MeshRenderer", mesh=model("path_of_light_glow"), material=material("glow_trail"),
                          castShadows=False),
                     comp("MovePathTexture", scrollSpeed=-0.35, rend=glow + "#MeshRenderer")]),
        obj("Destination", [comp("PathDrawScript", PathHeightOffset=0.05)], [
            obj("PathLine", [comp("LineRenderer", startWidth=0.6, endWidth=0.6, textureMode="Tile",
                                  material=material("path")),
                             comp("MovePathTexture", scrollSpeed=-0.5, rend=path + "#LineRenderer")], active=False)]),
        gate_zone(),
        end_zone(),
        edge_zones(),
        glow_stones(),
        gate(),
        star_ring(),
        star_crystals(),
        coins(),
        signposts(),
        hollow(),
        woods(),
        sounds(),
        cut_scenes(),
        bounds(L, *terrain.walled_area(), {"Player": "PlayerPos", "Animal": "HorsePos"}),
    ])


def level_row():
    return levelkit.level_row(TEMPLATE, "Find your horse by the <b>signposts</b>, ride to the gate stones and "
                                        "follow the <color=#ffcc00>path of light</color> to the star crystals. "
                                        "Stay on the glow!")


def write_level(root):
    levelkit.write_level(root, "tools/scenegen/path_of_light.py", {TEMPLATE: level(), ROW: level_row()},
                         meshes=MESHES)

"""The Witch Trick level and its row of the level table: a narrow ridge winding over
a deep gorge to the witch's house, the witch leading the rider along it, the door
that opens on her room, and the choice she offers there: her apple."""
import math

from meshgen.mesh import Mesh
from . import levelkit, terrain
from .bounds import bounds
from .camera_path import camera_keys
from .content import obj, comp, call, material, model, part
from .widgets import GREEN, RED, PANEL, GOLD_TEXT, HUD_BUTTONS, button, label, rect, skin

L = "/WitchTrickLevel"
TEMPLATE = "templates/levels/witch_trick.json"
ROW = "assets/levels/witch_trick.json"
SCRIPT = "WitchTrickManager"

# The gorge runs across the whole world between the start's ledge and the house's
# plateau; only the ridge crosses it, its flat top RIDGE_TOP either side of its line.
GORGE = (4.0, 32.0)
DEPTH = 7.0
RIDGE_TOP = 1.8
RIDGE_SLOPE = 1.6
HOUSE = [0.0, 0.0, 41.0]
FRONT = HOUSE[2] - 3.0 + 0.15  # the front wall's middle (the house is 6 m deep)
# Coins on the ridge's line, where the walk to the house crosses the gorge.
COINS_Z = (10.0, 16.0, 22.0, 28.0)


def ridge_x(z):
    """Where the ridge's line crosses z: it winds gently, never so far that a walker
    heading straight for the house leaves its top."""
    return 0.7 * math.sin((z - GORGE[0]) / 4.5)


def _ramp(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def relief(x, z):
    across = _ramp((z - GORGE[0]) / 2.5) * _ramp((GORGE[1] - z) / 2.5)
    off_ridge = _ramp((abs(x - ridge_x(z)) - RIDGE_TOP) / RIDGE_SLOPE)
    return -DEPTH * across * off_ridge


def rocky(x, y, z):
    """Grass on the tops, bare grey rock down the gorge's walls and floor."""
    grass = terrain.grass_tint(x, y, z)
    rock = _ramp(-y / 2.5)
    return tuple(g * (1 - rock) + s * rock for g, s in zip(grass, (0.55, 0.5, 0.62)))


GROUND = terrain.Ground(relief, spacing=1.0, tint=rocky)


def track():
    """The trodden path along the ridge's top, from the ledge to the door."""
    out = Mesh()
    zs = [0.5 + 0.5 * k for k in range(int((FRONT - 1.0) / 0.5))]
    for k, z in enumerate(zs):
        x = ridge_x(z) if GORGE[0] < z < GORGE[1] else ridge_x(min(max(z, GORGE[0]), GORGE[1]))
        for side in (-1, 1):
            px = x + side * 1.0
            out.vertex((px, round(GROUND.height(px, z) + 0.03, 3), z), (0, 1, 0), ((side + 1) / 2, z / 2))
    for k in range(len(zs) - 1):
        a, b, c, d = 2 * k, 2 * k + 1, 2 * k + 2, 2 * k + 3
        out.triangles += [(a, c, b), (b, c, d)]
    return out


MESHES = {"witch_terrain": GROUND.mesh, "witch_track": track}

MATERIALS = {
    "witch_sky": {"shader": "Skybox", "skyTopColor": [0.2, 0.14, 0.42, 1], "skyHorizonColor": [0.95, 0.6, 0.55, 1],
                  "groundColor": [0.5, 0.36, 0.55, 1], "skyExponent": 1.3, "sunSize": 3.5},
}

# The witch's route along the ridge to her door, in walking order.
ROUTE = [[ridge_x(z), 0.0, z] for z in (6.0, 9.0, 12.0, 16.0, 20.0, 24.0, 28.0)] + [[0.0, 0.0, 33.5]]
WITCH_START = [1.0, 0.0, 3.2]
# The hidden horse stands on the ledge by the rider's start, within the witch's 3 m:
# she sets off along the ridge, and stops to wave the rider on once she is 10 m out.
HORSE_POS = [-1.3, 0.0, 1.6]


def rig(name, look):
    """A figure on the rider's rig, in the models named `look(part)`."""
    return obj("Body", children=[
        part("Torso", look("torso"), "painted", [0, 0, 0]),
        part("Head", look("head"), "painted", [0, 0.6, 0]),
        part("ArmL", look("arm_l"), "painted", [-0.22, 0.5, 0]),
        part("ArmR", look("arm_r"), "painted", [0.22, 0.5, 0]),
        part("LegL", look("leg"), "painted", [-0.1, 0, 0]),
        part("LegR", look("leg"), "painted", [0.1, 0, 0]),
    ], position=[0, 0.95, 0])


def witch_figure(name, components, **pose):
    look = lambda piece: model("witch_" + piece)
    return obj(name, components, [rig(name, look)], **pose)


def witch_outside():
    w = L + "/Witch1"
    return witch_figure("Witch1", [
        comp("Rigidbody", mass=50, freezeRotation=True, isKinematic=True),
        comp("CapsuleCollider", center=[0, 0.9, 0], radius=0.25, height=1.8),
        comp("NavAgent", speed=1.7, angularSpeed=360, stoppingDistance=0.2),
        comp("Animator", controller="assets/anim/witch_animator.json"),
        comp("WitchAIManager", waypoints=[L + "/Route/Waypoint%d" % k for k in range(len(ROUTE))]),
    ], position=WITCH_START, rotation=[0, 200, 0])


def house():
    """The house with its colliders, the door leaf on its hinge, the room's contents
    (shown when the door opens), the witch in the room and the camera there."""
    x0, _, z0 = HOUSE
    walls = [("Back", [0, 1.5, 2.85], [7, 3, 0.3]), ("West", [-3.35, 1.5, 0], [0.3, 3, 6]),
             ("East", [3.35, 1.5, 0], [0.3, 3, 6]), ("FrontWest", [-2.4, 1.5, -2.85], [2.8, 3, 0.3]),
             ("FrontEast", [2.4, 1.5, -2.85], [2.8, 3, 0.3]), ("Roof", [0, 3.3, 0], [7, 0.6, 6])]
    colliders = [obj(n, [comp("BoxCollider", size=s)], position=p) for n, p, s in walls]
    leaf = part("Leaf", model("witch_door"), "painted", [0, 0, 0])
    door = obj("Door", [dict(comp("Animator", controller="assets/anim/door_animator.json"), enabled=False)],
               [leaf], position=[x0 - 0.7, 0, FRONT - 0.1])
    room = obj("Room", children=[
        obj("Furniture", [comp("MeshRenderer", mesh=model("witch_interior"), material=material("painted"))]),
        part("Apple", model("apple"), "painted", [1.0, 1.0, 0.7], scale=[1.6] * 3,
             components=[comp("AutoRotary", vector=[0, 60, 0])]),
    ], position=HOUSE)
    witch = witch_figure("Witch2", [dict(comp("Animator", controller="assets/anim/witch_animator.json"),
                                         enabled=False)],
                         position=[x0 + 0.6, 0, z0 + 1.2], rotation=[0, 225, 0], active=False)
    # From the side of the room, the rider on the left and the witch on the right,
    # the apple on the table between them.
    camera = obj("InRoomCamera", [comp("CameraRig", lookAt=L + "/InRoomPosition", lookAtOffset=[0.5, 1.1, 0.5],
                                       priority=30, lens={"fieldOfView": 55, "farClipPlane": 60})],
                 position=[x0 + 2.4, 2.0, z0 - 1.6])
    # The creak plays as the door opens on the room.
    creak = dict(levelkit.sound("DoorCreak", "DoorCreak.wav", 0.8), active=True)
    return [obj("House", [comp("MeshRenderer", mesh=model("witch_house"), material=material("painted"))],
                colliders, position=HOUSE),
            door,
            obj("DoorCollider", [comp("BoxCollider", size=[1.4, 2.2, 0.4])], position=[x0, 1.1, FRONT]),
            obj("LevelObjects", children=[room, creak]),
            witch, camera,
            obj("InRoomPosition", position=[x0 - 0.4, 0, z0 + 0.2], rotation=[0, 45, 0])]


def witch_music():
    """The witch's own tune, in place of the scene's: it is music (the music setting
    mutes it) and holds the scene's music all the way down while it plays."""
    tune = dict(levelkit.sound("WitchMusic", "WitchMusic.ogg", 0.5, loop=True), active=True)
    tune["components"][0]["fields"].update(music=True, duck=1.0)
    return tune


def choice_panel():
    """The witch's offer, over the room: take her apple, or say no."""
    c = L + "/Canvas"
    card = c + "/Card"

    def choice(name, caption, colour, op, x):
        b = button(card + "/" + name, None, caption, [0.5, 0], (x, 110), size=(380, 120), color=colour)
        # The level's choice, with its button sound played by the script.
        for piece in b["components"]:
            if piece["type"] == "Button":
                piece["fields"]["onClick"] = [call(L, op, component=SCRIPT)]
        return b
    return obj("Canvas", [comp("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=1, sortingOrder=5)], [
        obj("Card", [rect([0.5, 0], [0, 220], [900, 400]), skin(PANEL, "panel", True, 1.6)], [
            label("Title", "Take my apple, dear?", size=56, anchor=[0.5, 1], position=(0, -70), box=(820, 90),
                  bold=True, color=GOLD_TEXT),
            label("Story", "It's sweet and shiny... and a little magic.", size=34, anchor=[0.5, 1],
                  position=(0, -150), box=(820, 60)),
            choice("TakeAppleButton", "TAKE IT", RED, "LevelFail", -210),
            choice("RefuseButton", "NO, THANKS", GREEN, "LevelComplete", 210),
        ]),
    ])


def zones():
    player = ["Player"]
    zone = lambda *a, **k: levelkit.zone(L, *a, **k)
    script = lambda op, arg=None: call(L, op, arg, component=SCRIPT)
    return [
        zone("DoorZone", [0, 1, FRONT - 2.2], [4, 2, 3.4], player, enter=[script("DoorBtn", True)],
             leave=[script("DoorBtn", False)], marker="meadow"),
        zone("RoomZone", [0, 1, FRONT + 1.2], [2.4, 2, 1.6], player, enter=[script("InRoomCollide")], once=True),
        zone("FallZone", [0, -DEPTH + 1.5, sum(GORGE) / 2], [140, 2, GORGE[1] - GORGE[0] - 2], player,
             enter=[script("FallLevelFailed")], once=True),
    ]


def scenery():
    rows = [("pine", -6, 33.5, 10, 1.1), ("pine", 6.5, 35, 80, 1.25), ("oak", -8, 42, 30, 1.0),
            ("pine", 8, 44, 150, 1.2), ("birch", -4.5, 45, 0, 1.0), ("pine", -7, -3, 60, 1.1),
            ("oak", 6, -4, 200, 1.0), ("birch", -4, -6, 20, 0.9)]
    woods = levelkit.trees("Woods", [(k, x, GROUND.height(x, z), z, yaw, s) for k, x, z, yaw, s in rows])
    stones = [obj("Stone%d" % k, [comp("MeshRenderer", mesh=model("rock_" + shape), material=material("painted"))],
                  position=[x, GROUND.height(x, z), z], rotation=[0, yaw, 0], scale=[size] * 3)
              for k, (shape, x, z, yaw, size) in enumerate(
                  [("tall", 2.6, 4.5, 20, 1.3), ("boulder", -2.7, 4.8, 80, 1.0), ("tall", -2.4, 31.8, 140, 1.2),
                   ("boulder", 2.8, 32.5, 10, 1.1), ("slab", 5, 18, 0, 2.5), ("boulder", -6, 14, 40, 2.2)])]
    return obj("Scenery", children=[
        obj("Track", [comp("MeshRenderer", mesh=model("witch_track"), material=material("dirt"))]),
        obj("Stones", children=stones), woods])


def cuts():
    return levelkit.cut_scenes(
        L,
        (["Across the gorge stands the <b>witch's house</b>.",
          "Walk the narrow ridge to <color=#ffcc00>her door</color>, and mind the drop!"],
         camera_keys([(0, [10, 8, 23], [0, 2, 40]), (2.0, [8, 6.5, 24], [0, 2, 40]),
                      (4.2, [5, 4, 10], [0, 0.5, 8]), (6.0, [2.5, 2.6, -4], [0.5, 1, 4])]), 6.3),
        (["You said no to the apple. <b>Her trick failed</b>!",
          "The witch waves you home, safe and sound."],
         camera_keys([(0, [2.4, 2.0, HOUSE[2] - 1.6], [0.1, 1.1, 41.7]),
                      (3, [1.2, 1.6, HOUSE[2] - 2.2], [0.6, 1.3, 42.2])]), 3.5),
        (["One bite... and the witch has <b>stolen your step</b>!",
          "Now she walks like you, and you can only cry."],
         camera_keys([(0, [2.4, 2.0, HOUSE[2] - 1.6], [0.1, 1.1, 41.7]),
                      (3, [0.6, 1.5, HOUSE[2] - 1.4], [-0.4, 1.0, 41.2])]), 3.5, (),
         [dict(levelkit.sound("Cackle", "WitchCackle.wav", 0.9), active=True)]))


def level():
    return obj("WitchTrickLevel", [
        comp("NavMeshSurface", settings={"agentRadius": 0.3, "cellSize": 0.2, "agentMaxSlope": 35}),
        comp(SCRIPT, InRoomCamera=L + "/InRoomCamera", InRoomPosition=L + "/InRoomPosition", Canvas=L + "/Canvas",
             LevelObjects=L + "/LevelObjects", Apple=L + "/LevelObjects/Room/Apple", PlayerPos=L + "/PlayerPos",
             HorsePos=L + "/HorsePos", DoorAnimation=L + "/Door", DoorCollider=L + "/DoorCollider",
             Witch1=L + "/Witch1", Witch2=L + "/Witch2", CryingAnimation="assets/anim/rider_crying.json"),
        # The rider only walks here: the path and magic buttons have nothing to do.
        comp("DeActivateObjects", AllDeActivateObjects=[HUD_BUTTONS + "PathOnButton", HUD_BUTTONS + "AttackButton"]),
        comp("LigtingSettings", fogColor=[0.62, 0.5, 0.7, 1], fogDensity=0.012, enableFog=True,
             Skybox=material("witch_sky"), LightColor=[1, 0.82, 0.7, 1], LightIntensity=0.9),
    ], [
        obj("Ground", [comp("MeshCollider", **GROUND.collider())], [
            obj("Grass", [comp("MeshRenderer", mesh=model("witch_terrain"), material=material("grass"),
                                  castShadows=False)])]),
        obj("PlayerPos", position=[0, 0, 0]),
        obj("HorsePos", position=HORSE_POS),
        obj("Route", children=[obj("Waypoint%d" % k, position=[round(v, 3) for v in p])
                               for k, p in enumerate(ROUTE)]),
        witch_outside(),
        *house(),
        choice_panel(),
        *zones(),
        levelkit.coins(L, "Coins", [(round(ridge_x(z), 3), round(GROUND.height(ridge_x(z), z), 3), z)
                                    for z in COINS_Z]),
        # The wind in the gorge, all through the level.
        dict(levelkit.sound("GorgeWind", "GorgeWind.wav", 0.45, loop=True), active=True),
        witch_music(),
        cuts(),
        scenery(),
        bounds(L, *terrain.walled_area(), {"Player": "PlayerPos", "Animal": "HorsePos"}),
    ])


def level_row():
    return levelkit.level_row(TEMPLATE, "Walk the ridge over the gorge to the <b>witch's house</b> "
                                        "and open her door. Keep to the path, and think twice before "
                                        "you take <color=#ffcc00>anything she offers</color>!")


def write_level(root):
    levelkit.write_level(root, "tools/scenegen/witch_trick.py", {TEMPLATE: level(), ROW: level_row()}, MATERIALS,
                         MESHES)

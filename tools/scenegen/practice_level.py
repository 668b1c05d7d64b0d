"""The practice level and its row of the level table."""
from . import dressing, levelkit, terrain
from .bounds import bounds
from .camera_path import camera_keys
from .content import obj, comp, call, material, model, part

L = "/PracticeLevel"
TEMPLATE = "templates/levels/practice_level.json"


def zone(name, position, size, outcome, mat):
    # The rider on foot, or the horse carrying the rider, ends the level here.
    return levelkit.zone(L, name, position, size, ["Player", "Animal"],
                         enter=[call(L, outcome, component="PracticeLevelManager")], marker=mat, once=True)


# The meshes made for this level's ground, written beside the models.
MESHES = {"practice_terrain": terrain.mesh, "practice_path": dressing.path, "practice_pond": dressing.pond_water,
          "practice_bank": dressing.pond_bank, "practice_meadow": dressing.meadow}


def scenery():
    """The path, the pond, the flowers and grass, loose stones and fences."""
    water = L + "/Scenery/Pond/Water"
    pond = obj("Pond", children=[
        obj("Bank", [comp("MeshRenderer", mesh=model("practice_bank"), material=material("ground"))]),
        obj("Water", [comp("MeshRenderer", mesh=model("practice_pond"), material=material("water")),
                      comp("MovePathTexture", scrollSpeed=0.06, rend=water + "#MeshRenderer")])])
    rocks = [obj("Stone%d" % k, [comp("MeshRenderer", mesh=model("rock_" + shape), material=material("painted"))],
                 position=[x, y, z], rotation=[0, yaw, 0], scale=[size] * 3)
             for k, (shape, x, y, z, yaw, size) in enumerate(dressing.rocks())]
    fences = [part("Fence%d" % k, model("fence"), "painted", [x, terrain.height(x, z), z], rotation=[0, yaw, 0],
                   components=[comp("BoxCollider", center=[0, 0.5, 0], size=[2.3, 1, 0.2])])
              for k, ((x, z), yaw) in enumerate(dressing.FENCES)]
    return obj("Scenery", children=[
        obj("Track", [comp("MeshRenderer", mesh=model("practice_path"), material=material("dirt"))]),
        pond,
        obj("Meadow", [comp("MeshRenderer", mesh=model("practice_meadow"), material=material("painted"),
                            castShadows=False)]),
        obj("Stones", children=rocks),
        obj("Fences", children=fences),
    ])


def level():
    path = L + "/Destination/PathLine"
    # Each cut scene's camera frames what its story tells: the meadow far ahead, then the
    # rider and the horse setting off; the meadow round the rider; the hollow closing in.
    cuts = levelkit.cut_scenes(
        L,
        (["Far beyond the hills, a <b>meadow</b> glows under the stars.",
          "Ride with your horse and <color=#ffcc00>find it</color>!"],
         camera_keys([(0, [0, 14, -16], [0, 0, 30]), (2.4, [7, 5, 20], [0, 0.5, 30]),
                      (4.6, [-3, 2.6, 13], [1.2, 1, 3])]), 3.0),
        (["The meadow shines: <b>you made it</b>!"],
         camera_keys([(0, [7, 3.5, 24], [0, 1, 30]), (2, [-7, 3, 25], [0, 1, 30])]), 2.0),
        (["The dark hollow swallowed the path..."],
         camera_keys([(0, [-23, 7, 15], [-15, 0, 8]), (2, [-19.5, 3, 12], [-15, 0.5, 8])]), 2.0))
    return obj("PracticeLevel", [
        comp("NavMeshSurface", settings={"agentRadius": 0.4, "cellSize": 0.3}),
        comp("DebuggerObj"),
        comp("PracticeLevelManager", PlayerPos=L + "/PlayerPos", HorsePos=L + "/HorsePos",
             DestinationTarget=L + "/Destination"),
    ], [
        obj("Ground", [comp("MeshCollider", **terrain.collider())], [
            obj("Grass", [comp("MeshRenderer", mesh=model("practice_terrain"), material=material("grass"),
                                  castShadows=False)])]),
        obj("PlayerPos", position=[0, 0, 0]),
        obj("HorsePos", position=[2.5, 0, 6]),
        obj("Rock", [comp("BoxCollider", size=[3, 2, 2])], [
            obj("Mesh", [comp("MeshRenderer", mesh=model("rock_boulder"), material=material("painted"))],
                position=[0, -1, 0], scale=[1.6, 1.5, 1.25])],
            position=[-3, 1, 16], rotation=[0, 30, 0]),
        obj("Destination", [comp("PathDrawScript", PathHeightOffset=0.05)], [
            obj("PathLine", [comp("LineRenderer", startWidth=0.6, endWidth=0.6, textureMode="Tile",
                                  material=material("path")),
                             comp("MovePathTexture", scrollSpeed=-0.5, rend=path + "#LineRenderer")], active=False)],
            position=[0, 0, 30]),
        zone("MeadowZone", [0, 1, 30], [8, 2, 4], "LevelComplete", "meadow"),
        zone("HollowZone", [-15, 1, 8], [4, 2, 4], "LevelFail", "hollow"),
        cuts,
        scenery(),
        levelkit.trees("Woods", dressing.trees(inside=True)),
        bounds(L, *terrain.walled_area(), {"Player": "PlayerPos", "Animal": "HorsePos"}),
    ])


def level_row():
    return levelkit.level_row(TEMPLATE, "Ride with your horse to the <b>glowing meadow</b>. "
                                        "Tap <color=#ffcc00>PATH ON</color> if you lose the way, "
                                        "and keep away from the dark hollow!")


def write_level(root, rows):
    """The practice level, its meshes, and `rows` of the level table that play it."""
    levelkit.write_level(root, "tools/scenegen/practice_level.py",
                         {TEMPLATE: level(), **{row: level_row() for row in rows}}, meshes=MESHES)

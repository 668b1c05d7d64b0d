"""What every level template is built from: trigger zones that call the level, the
three cut scenes with their camera moves and story lines, trees, the level's own
sounds, and its row of the level table."""
from meshgen.objfile import write_obj

from .content import obj, comp, call, material, model, part, write

# Each tree kind: its trunk's collider (radius, height) and its crown's (centre
# height, radius), matching tools/modelgen/nature.py.
TREE_COLLIDERS = {"oak": ((0.3, 3.2), (3.8, 1.9)), "pine": ((0.2, 2.5), (2.9, 1.6)),
                  "birch": ((0.16, 4.0), (4.1, 1.2))}

# Seconds a cut-scene line takes to type, per character (the typewriter's pace), and
# the moment it stays to be read before the next line starts.
TYPE_PACE = 0.025
READ_TIME = 1.0


def tree(name, kind, position, yaw, size):
    (trunk_r, trunk_h), (crown_y, crown_r) = TREE_COLLIDERS[kind]
    trunk = part("Trunk", model("tree_%s_trunk" % kind), "birch_bark" if kind == "birch" else "bark", [0, 0, 0],
                 components=[comp("CapsuleCollider", center=[0, trunk_h / 2, 0], radius=trunk_r, height=trunk_h)])
    crown = part("Crown", model("tree_%s_crown" % kind), "painted", [0, 0, 0],
                 components=[comp("SphereCollider", center=[0, crown_y, 0], radius=crown_r)])
    return obj(name, children=[trunk, crown], position=position, rotation=[0, yaw, 0], scale=[size] * 3)


def trees(name, placed):
    """A group of trees from (kind, x, y, z, yaw, size) rows."""
    return obj(name, children=[tree("Tree%d" % k, kind, [x, y, z], yaw, size)
                               for k, (kind, x, y, z, yaw, size) in enumerate(placed)])


def zone(level, name, position, size, tags, enter=(), leave=(), marker=None, once=False, children=(), **pose):
    """A trigger box at `position` of the level at path `level`, calling the bindings
    `enter` when a character of one of `tags` comes in and `leave` when it goes out.
    With `once` the zone switches itself off after its first entry. A `marker`
    material draws a flat disc on the ground under it; `children` go under the zone."""
    path = level + "/" + name
    entered = list(enter) + ([call(path, "SetActive", False)] if once else [])
    events = {"OnTriggerEnterEvent": entered}
    if leave:
        events["OnTriggerExitEvent"] = list(leave)
    actions = [comp("ColliderActions", ObservedTag=tag, ShowCallBackEvents=[bool(entered), bool(leave), False],
                    **events) for tag in tags]
    children = list(children)
    if marker:
        children.append(obj("Marker", [comp("MeshRenderer", mesh="Cylinder", material=material(marker))],
                            position=[0, -size[1] / 2 + 0.05, 0], scale=[size[0], 0.05, size[2]]))
    return obj(name, [comp("BoxCollider", isTrigger=True, size=size), *actions], children, position=position,
               **pose)


def cut_scene(cuts, name, flag, story, shots, end, extra=(), children=()):
    """A cut scene under the cut-scene group at path `cuts`: its own camera flies
    through `shots` (timeline keys, see camera_path.py) while the story lines appear,
    and it ends at `end` seconds, or later when the lines need the time. `extra`
    timeline tracks move the scene's own props."""
    path = cuts + "/" + name
    # Each line gets the time it takes to type and a moment to be read: a line
    # arriving while another is still typing would mix the two.
    markers, at = [], 0.3
    for line in story:
        markers.append({"time": round(at, 2),
                        "onReached": [call(path, "SetCutSceneStoryText", component="CutSceneController")]})
        at += len(line) * TYPE_PACE + READ_TIME
    end = max(end, round(at, 2))
    markers.append({"time": end, "onReached": [call(path, "DestroyCutScene", component="CutSceneController")]})
    keys = [{"time": t, "position": p, "rotation": r} for t, p, r in shots]
    tracks = [{"target": path + "/CutSceneCamera", "keys": keys}, *extra]
    return obj(name, [
        comp("CutSceneController", **{flag: True}, CutSceneStory=story),
        comp("Timeline", tracks=tracks, markers=markers, duration=end + 0.5)],
        [obj("CutSceneCamera", [comp("Camera", fieldOfView=50, farClipPlane=500)], position=shots[0][1]),
         *children],
        active=False)


def cut_scenes(level, startup, complete, failed):
    """The level's cut-scene group: start-up at index 0, complete at 1, failed at 2.
    Each argument is (story lines, camera keys, end time[, extra tracks, children])."""
    cuts = level + "/CutScenes"
    made = [cut_scene(cuts, name, flag, *spec) for (name, flag), spec in zip(
        (("StartUpCutScene", "IsStartUpCutScene"), ("LevelCompleteCutScene", "IsLevelCompleteCutScene"),
         ("LevelFailedCutScene", "IsLevelFailedCutScene")), (startup, complete, failed))]
    return obj("CutScenes", [comp("CutSceneManager", AllCutScenes=[cuts + "/" + c["name"] for c in made])], made)


def sound(name, clip, volume=1.0, loop=False, spatial=False):
    """A level sound: plays while its object is active (the level switches it on)."""
    fields = dict(clip="audio/%s" % clip, volume=volume, loop=loop, playOnAwake=True)
    if spatial:
        fields["spatialBlend"] = 1.0
    return obj(name, [comp("AudioSource", **fields)], active=False)


def level_row(template, description, total_target=1, startup=True, complete=True):
    return {"type": "LevelManager", "fields": {
        "IsCutSceneEnableAtStartUp": startup, "IsCutSceneEnableAtLevelComplete": complete, "levelPreb": template,
        "totalTarget": total_target, "LevelDescription": description}}


def write_level(root, source, files, materials=None, meshes=None):
    """Writes a level's files under `root`: `files` {content path: data} (its template,
    its rows, its props' templates), its `materials` {name: fields} and its `meshes`
    {name: build}, each mesh naming the generator `source` that wrote it."""
    for path, data in files.items():
        write(root, path, data)
    for name, fields in (materials or {}).items():
        write(root, material(name), {"type": "Material", "fields": fields})
    for name, build in (meshes or {}).items():
        write_obj(root, "models/%s.obj" % name, build(), "%s, written by %s" % (name, source))

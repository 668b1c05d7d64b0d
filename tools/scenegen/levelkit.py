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
    made = [cut_scene(cuts, name, flag, *story) for (name, flag), story in zip(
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


def meadow(name, spot_groups, build):
    """A meadow drawn in squares (dressing.meadow_tiles): its object, one renderer a
    square, and the squares' meshes {model name: build} for write_level, `build(spots)`
    making one square's mesh."""
    names = ["%s_%d" % (name, k) for k in range(len(spot_groups))]
    meshes = {n: (lambda spots=spots: build(spots)) for n, spots in zip(names, spot_groups)}
    tiles = [obj("Tile%d" % k, [comp("MeshRenderer", mesh=model(n), material=material("painted"), castShadows=False)])
             for k, n in enumerate(names)]
    return obj("Meadow", children=tiles), meshes


# --- Pickups -------------------------------------------------------------------------

COIN_BURST = "templates/effects/coin_burst.json"
STARDUST_BURST = "templates/effects/stardust_burst.json"
# A pickup's trigger is wider than what it shows: a rider steering by the stick, or a
# horse at a gallop, takes what it rides past.
COIN_REACH = [2.4, 2.0, 2.4]


def burst(name, colour, count, speed, size, clears_itself=False):
    """A one-off spray of sparks, thrown up and falling back; one that `clears_itself`
    removes its object once its sparks are gone (a coin's: nothing else removes it)."""
    parts = [comp("ParticleBurst", count=count, lifetime=0.8, speed=speed, spread=70, size=size, gravity=3,
                  startColor=colour, endColor=colour[:3] + [0])]
    if clears_itself:
        parts.append(comp("TimeToLive", LifeTime=1.5))
    return obj(name, parts)


def pickup_effects():
    """The effect templates of the levels' pickups: {content path: template}."""
    return {COIN_BURST: burst("CoinBurst", [1, 0.86, 0.3, 1], 24, 3.5, 0.18, clears_itself=True),
            STARDUST_BURST: burst("StardustBurst", [0.75, 0.9, 1, 1], 36, 3.0, 0.2)}


def coins(level, name, points):
    """Spinning cash coins at the ground points (x, y, z) `points`, under a group
    `name` of the level at path `level`; walking or riding through one credits 1 cash
    and bursts it."""
    group = level + "/" + name
    made = []
    for k, (x, y, z) in enumerate(points):
        coin_name = "Coin%d" % k
        spin = obj("Spin", [comp("AutoRotary", vector=[0, 140, 0])], [
            obj("Mesh", [comp("MeshRenderer", mesh=model("coin"), material=material("painted"), castShadows=False)],
                scale=[1.4] * 3)], position=[0, -0.5, 0])
        coin = zone(group, coin_name, [x, round(y + COIN_REACH[1] / 2, 3), z], COIN_REACH, ["Player", "Animal"],
                    enter=[call(group + "/" + coin_name, "collectStar", component="Cash")], children=[spin])
        coin["components"].append(comp("Cash", ExplosionEffect=COIN_BURST))
        made.append(coin)
    return obj(name, children=made)


def collectables(level, name, points, look, reach, half=None, whole=None, win=False, prompt=None):
    """A set of collectable items at the ground points (x, y, z, yaw) `points`, under a group
    `name` of the level at path `level` that counts them. `look(k)` is item k's figure
    (its sparkle bursts from the figure's heart, 0.8 above the ground); `reach` the
    size of its trigger; `half` and `whole` the set's messages, left out when None;
    with `win` the last item wins the level."""
    group = level + "/" + name
    items = []
    for k, (x, y, z, yaw) in enumerate(points):
        path = "%s/Item%d" % (group, k)
        fields = dict(collectableController=group, TriggerParticle=STARDUST_BURST,
                      TriggerParticleInstantiatePos=path + "/Heart")
        if prompt is not None:
            fields["PromptMessage"] = prompt
        items.append(obj("Item%d" % k, [comp("BoxCollider", isTrigger=True, center=[0, reach[1] / 2, 0], size=reach),
                                        comp("Collectable", **fields)],
                         [look(k), obj("Heart", position=[0, 0.8, 0])], position=[x, y, z], rotation=[0, yaw, 0]))
    fields = dict(IsWinOnCollectables=win, AllCollectables=["%s/Item%d" % (group, k) for k in range(len(items))])
    if half is not None:
        fields["MessageAtGetHalfCollectables"] = half
    if whole is not None:
        fields["MessageAtGetAllCollectables"] = whole
    return obj(name, [comp("CollectableController", **fields)], items)


def floating_crystal(material_name, spin=60, scale=0.55):
    """A small star crystal hovering over the ground, turning, breathing out sparks."""
    def look(k):
        return obj("Figure", [comp("AutoRotary", vector=[0, spin + 7 * (k % 4), 0]),
                              comp("ParticleBurst", count=4, lifetime=1.2, speed=0.5, spread=50, size=0.1,
                                   gravity=-0.3, startColor=[1, 0.95, 0.8, 1], endColor=[1, 0.95, 0.8, 0],
                                   loop=True, interval=0.5 + 0.1 * (k % 3))], [
            obj("Mesh", [comp("MeshRenderer", mesh=model("star_crystal"), material=material(material_name),
                              castShadows=False)], scale=[scale] * 3)], position=[0, 0.35, 0])
    return look

"""The Broken Starlight level: an evening meadow under the first stars, where a magic
stick glows in the grass and the unicorn lies caught in a net across the brook. The
rider finds the stick, lasers the net apart and rides off; working the net by hand
only tightens it."""
import math

from . import dressing, levelkit, terrain
from .bounds import bounds
from .camera_path import camera_keys
from .content import obj, comp, call, material, model, part
from .widgets import HUD_BUTTONS

L = "/BrokenStarlightLevel"
TEMPLATE = "templates/levels/broken_starlight.json"
BEAM = "templates/levels/starlight_beam.json"
SCRIPT = "BrokenStarlightManager"

# The route: the rider starts at START facing the stick's glade, finds the stick at
# STICK, then walks on to the net at NET, where the horse lies; freed, it trots off to
# WAYPOINT. The tutorial's zones (hud.py) stand along the first leg.
START = (0.0, -6.0)
STICK = (-6.0, 10.0)
NET = (5.0, 27.0)
WAYPOINT = (10.0, 42.0)
# The laser reaches the net from inside RANGE metres; inside CLOSE the rider can work
# it by hand instead (half sizes of the zones' boxes).
RANGE = 5.0
CLOSE = 2.6
BEAM_LENGTH = 4.0

# Soft hills either side of the route: (x, z, radius, height).
MOUNDS = [(-17, 30, 9, 3.2), (18, 6, 8, 2.6), (-19, -4, 7, 2.2), (17, 40, 8, 2.8), (-2, 44, 6, 1.6),
          (20, 22, 6, 1.8)]
# Kept clear of trees and stones: (x, z, radius) round the marks, and the route's legs.
CLEAR = [(START[0], START[1], 5), (STICK[0], STICK[1], 4.5), (NET[0], NET[1], 8), (WAYPOINT[0], WAYPOINT[1], 5)]
LEGS = [(START, STICK), (STICK, NET), (NET, WAYPOINT)]
# Coins on the walk, as shares of the first two legs: short of the stick's glade and
# of the laser's reach, where the rider stops.
COINS_ON = [(0, 0.3), (0, 0.5), (0, 0.7), (1, 0.3), (1, 0.5)]


def _segment_distance(x, z, a, b):
    (ax, az), (bx, bz) = a, b
    dx, dz = bx - ax, bz - az
    t = max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / (dx * dx + dz * dz)))
    return math.hypot(x - ax - t * dx, z - az - t * dz)


def clear_of_route(x, z, margin=0.0):
    if any(_segment_distance(x, z, a, b) < 3.5 + margin for a, b in LEGS):
        return False
    return all(math.hypot(x - cx, z - cz) > r + margin for cx, cz, r in CLEAR)


def relief(x, z):
    """The mounds, fading out before the field's edge so the shared hills take over."""
    fade = min(1.0, min(x - terrain.FIELD[0], terrain.FIELD[1] - x, z - terrain.FIELD[2],
                        terrain.FIELD[3] - z) / 4.0)
    if fade <= 0:
        return 0.0
    return fade * sum(h * math.exp(-((x - mx) ** 2 + (z - mz) ** 2) / (r * r)) for mx, mz, r, h in MOUNDS)


def evening_tint(x, y, z):
    """Grass in the last light: cool blue-green in the dips, warm on the tops."""
    r, g, b = terrain.grass_tint(x, y, z)
    warm = min(max(y, 0.0) / 4.0, 1.0)
    return r * (0.78 + 0.2 * warm), g * (0.86 + 0.08 * warm), min(b * (1.0 - 0.1 * warm) + 0.06, 1.0)


GROUND = terrain.Ground(relief, spacing=4.0, tint=evening_tint)


def ground_y(x, z):
    return round(GROUND.height(x, z), 3)


# Starflowers: white, pale blue and violet, with a few golden ones.
STARFLOWERS = ((0.95, 0.95, 1.0), (0.6, 0.75, 1.0), (0.78, 0.6, 1.0), (1.0, 0.85, 0.4))
MEADOW, MEADOW_MESHES = levelkit.meadow(
    "starlight_meadow",
    dressing.meadow_tiles(dressing.meadow_spots(lambda x, z, m: math.hypot(x - NET[0], z - NET[1]) > 3.5 + m and
                                                math.hypot(x - START[0], z - START[1]) > 2 + m)),
    lambda spots: dressing.meadow_mesh(spots, GROUND.height, STARFLOWERS))


# The meshes made for this level's ground, written beside the models.
MESHES = {"starlight_terrain": GROUND.mesh, **MEADOW_MESHES}

MATERIALS = {
    "starlight_sky": {"shader": "Skybox", "skyTopColor": [0.1, 0.1, 0.32, 1],
                      "skyHorizonColor": [0.95, 0.62, 0.7, 1], "groundColor": [0.42, 0.36, 0.6, 1],
                      "skyExponent": 1.2, "sunSize": 3.5},
    "starlight_glow": {"shader": "Additive", "color": [1, 0.85, 0.45, 0.9]},
    "starlight_beam": {"shader": "Additive", "color": [0.35, 1, 1, 1]},
    "starlight_spark": {"shader": "Additive", "color": [1, 1, 1, 1]},
    "starlight_ring": {"shader": "Transparent", "color": [0.75, 0.55, 1, 0.35]},
}


def beam():
    """The laser from the stick's tip: a bright line with sparks where it meets the net,
    narrowing away once the laser button is let go."""
    return obj("StarlightBeam", [
        comp("LineRenderer", startWidth=0.3, endWidth=0.2, startColor=[1, 1, 1, 1], endColor=[0.75, 0.55, 1, 1],
             material=material("starlight_beam"), castShadows=False),
        comp("LaserBeam", MaxLength=BEAM_LENGTH, FadeTime=0.3),
        comp("LaserSparks")], [
        obj("HitSparks", [comp("ParticleBurst", count=14, lifetime=0.5, speed=2.5, spread=80, size=0.16,
                               gravity=-1, startColor=[0.8, 1, 1, 1], endColor=[0.8, 0.5, 1, 0], loop=True,
                               interval=0.12, material=material("starlight_spark"))],
            position=[0, 0, BEAM_LENGTH], rotation=[0, 180, 0]),
        obj("TipSparks", [comp("ParticleBurst", count=6, lifetime=0.35, speed=0.8, size=0.1, loop=True,
                               interval=0.15, startColor=[1, 1, 0.8, 1], material=material("starlight_spark"))])])


def magic_stick():
    """The stick in the grass: a glow under it, a beacon of light over it and sparkles
    round it, so it shows from the start; picked up it goes in the rider's hand and the
    beam fires from its star."""
    s = L + "/MagicStick"
    x, z = STICK
    return obj("MagicStick", [
        comp("Carried", holderTag="Player", offset=[0.45, 1.05, 0.3]),
        comp("LaserEmitter", FirePoint=s + "/Tip", Prefabs=[BEAM])], [
        obj("Model", [comp("MeshRenderer", mesh=model("starlight_stick"), material=material("painted"))],
            rotation=[0, 0, 35]),
        obj("Tip", position=[0, 0, 0.95]),
        obj("Shine", [comp("ParticleBurst", count=3, lifetime=1.4, speed=0.4, spread=60, size=0.14, gravity=-0.3,
                           startColor=[1, 0.95, 0.6, 1], endColor=[0.7, 0.6, 1, 0], loop=True, interval=0.25,
                           material=material("starlight_spark"))], position=[0, 0, 0.9]),
        obj("Glow", [comp("MeshRenderer", mesh=model("starlight_glow"), material=material("starlight_glow"),
                          castShadows=False), comp("AutoRotary", vector=[0, 25, 0])],
            position=[0, 0.06, 0.45], scale=[1.3, 1, 1.3]),
        obj("Beacon", [comp("MeshRenderer", mesh=model("starlight_beacon"), material=material("starlight_glow"),
                            castShadows=False)], position=[0, 0, 0.45]),
    ], position=[x, ground_y(x, z) + 0.12, z], rotation=[0, 20, 0])


def stick_zone():
    """Near the stick the PICK button shows; PICK puts it in the rider's hand."""
    x, z = STICK
    return levelkit.zone(L, "StickZone", [x, ground_y(x, z) + 1, z + 0.4], [4, 2, 4], ["Player"],
                         enter=[call(L, "Picking", True, SCRIPT),
                                call(L, "SoundOn", L + "/Sounds/StickPickSound#AudioSource", SCRIPT)],
                         leave=[call(L, "Picking", False, SCRIPT)])


def pick_relay():
    """The HUD's PICK button, hooked from the level: the pickup, the stick in hand, and
    the zone that offered it switched off."""
    return comp("ButtonRelay", button=HUD_BUTTONS + "PickButton", onClick=[
        call(L, "itemPicked", True, SCRIPT),
        call(L + "/MagicStick", "Carry", True, "Carried"),
        call(L + "/MagicStick/Glow", "SetActive", False),
        call(L + "/MagicStick/Beacon", "SetActive", False),
        call(L + "/StickZone", "SetActive", False)])


def net():
    """The net over the horse at HorsePos: child 0 the burst (shown when the meter
    fills: its pieces fly and the intact net beside it goes), child 1 its shimmer,
    child 2 the trap itself, which shakes and tightens when the level is lost."""
    n = L + "/Net"
    x, z = NET
    pieces = [obj("Piece%d" % k, [comp("MeshRenderer", mesh=model("starlight_net_piece_%d" % k),
                                       material=material("painted")),
                                  comp("SphereCollider", radius=0.25)],
                  position=[1.4 * math.cos(k * 1.05), 0.8 + 0.35 * (k % 3), 1.4 * math.sin(k * 1.05)])
              for k in range(6)]
    burst = obj("NetBurst", [
        comp("BlastAndDestroy", explosionForce=7, explosionRadius=5, upwardsModifier=0.8, destroyDelay=2.5),
        # Once the net is gone, mounting the freed unicorn brings up RIDE.
        comp("ButtonRelay", button=HUD_BUTTONS + "MountButton",
             onClick=[call(HUD_BUTTONS + "RideButton", "SetActive", True)])], [
        *pieces,
        obj("Flash", [comp("ParticleBurst", count=60, lifetime=1.2, speed=5, size=0.22, gravity=1,
                           startColor=[1, 0.9, 1, 1], endColor=[0.6, 0.5, 1, 0],
                           material=material("starlight_spark"))], position=[0, 1.2, 0])],
        active=False, position=[0, 0.2, 0])
    shimmer = obj("Shimmer", [comp("ParticleBurst", count=4, lifetime=1.6, speed=0.5, size=0.12, gravity=-0.4,
                                   startColor=[0.85, 0.6, 1, 1], endColor=[0.5, 0.7, 1, 0], loop=True,
                                   interval=0.3, material=material("starlight_spark"))], position=[0, 1.6, 0])
    # Its cords stop the rider at the rim (clear of the horse inside), until it bursts.
    # They move with the net, so the ground's navigation leaves them out and the path
    # still runs to the horse.
    cords = [obj("Cord%d" % k, [comp("BoxCollider", center=[0, 1, 0], size=[1.6, 2, 0.3])],
                 position=[round(1.95 * math.sin(k * math.pi / 4), 3), 0, round(1.95 * math.cos(k * math.pi / 4), 3)],
                 rotation=[0, k * 45, 0]) for k in range(8)]
    trap = obj("TrapNet", [comp("Rigidbody", isKinematic=True, useGravity=False)], [
        obj("Mesh", [comp("MeshRenderer", mesh=model("starlight_net"), material=material("painted"))], cords),
        obj("Ring", [comp("MeshRenderer", mesh=model("starlight_glow"), material=material("starlight_ring"),
                          castShadows=False), comp("AutoRotary", vector=[0, -15, 0])],
            position=[0, 0.05, 0], scale=[2.6, 1, 2.6])])
    return obj("Net", children=[burst, shimmer, trap], position=[x, ground_y(x, z), z])


def net_zones():
    """Round the net: the laser reaches from the outer zone, the hand works from the
    inner one; leaving either puts the buttons back."""
    x, z = NET
    y = ground_y(x, z) + 1
    a = L + "/ActionTriggers"
    range_zone = levelkit.zone(a, "LaserRange", [x, y, z], [2 * RANGE, 2, 2 * RANGE], ["Player"],
                               enter=[call(L, "inRange", True, SCRIPT), call(L, "ActionButtonControl", None, SCRIPT)],
                               leave=[call(L, "inRange", False, SCRIPT),
                                      call(L, "ActionButtonControl", None, SCRIPT)])
    hand_zone = levelkit.zone(a, "HandReach", [x, y, z], [2 * CLOSE, 2, 2 * CLOSE], ["Player"],
                              enter=[call(L, "IsCheck", True, SCRIPT), call(L, "HandButtonControl", None, SCRIPT)],
                              leave=[call(L, "IsCheck", False, SCRIPT), call(L, "HandButtonControl", None, SCRIPT)])
    return obj("ActionTriggers", children=[range_zone, hand_zone])


def coins():
    points = []
    for leg, t in COINS_ON:
        (ax, az), (bx, bz) = LEGS[leg]
        x, z = round(ax + (bx - ax) * t, 2), round(az + (bz - az) * t, 2)
        points.append((x, ground_y(x, z), z))
    return levelkit.coins(L, "Coins", points)


def sounds():
    return obj("Sounds", children=[
        dict(levelkit.sound("Meadow", "Meadow.wav", 0.45, loop=True), active=True),
        levelkit.sound("HandWorkSound", "HandWork.wav", 0.8, loop=True),
        levelkit.sound("LaserSound", "Laser.wav", 0.7, loop=True),
        levelkit.sound("NetExplosionSound", "NetExplosion.wav"),
        levelkit.sound("StickPickSound", "StickPick.wav"),
        levelkit.sound("StickDropSound", "StickDrop.wav")])


def lighting():
    """A magical evening: deep blue overhead, rose at the horizon, a low golden sun and
    a lilac haze that swallows the far hills."""
    return obj("Lighting", [comp("LigtingSettings", fogColor=[0.62, 0.55, 0.78, 1], fogDensity=0.02, enableFog=True,
                                 Skybox=material("starlight_sky"), LightColor=[1, 0.78, 0.62, 1],
                                 LightIntensity=0.95)])


def scenery():
    rocks = [obj("Stone%d" % k, [comp("MeshRenderer", mesh=model("rock_" + ("boulder", "slab", "tall")[int(h * 10) % 3]),
                                      material=material("painted"))],
                 position=[x, ground_y(x, z) - 0.05, z], rotation=[0, round(h * 7200 % 360), 0],
                 scale=[round(0.5 + h, 2)] * 3)
             for k, (x, z, h) in enumerate(dressing.scatter(53, 9.0, (-26, 26, -16, 46), lambda x, z, h: h < 0.3, 1.0,
                                                            clear_of_route))]
    # Glowing stones mark the way from the glade to the net, like stars fallen in the grass.
    (sx, sz), (nx, nz) = STICK, NET
    lights = []
    for k in range(1, 6):
        t = k / 6
        for side in (-1, 1):
            x = sx + (nx - sx) * t + side * 2.6
            z = sz + (nz - sz) * t - side * 0.9
            lights.append(obj("Starstone%d" % len(lights), [
                comp("MeshRenderer", mesh=model("starlight_glow"), material=material("starlight_glow"),
                     castShadows=False)], position=[round(x, 2), ground_y(x, z) + 0.05, round(z, 2)],
                scale=[0.35, 1, 0.35]))
    return obj("Scenery", children=[
        MEADOW,
        obj("Stones", children=rocks),
        obj("Starstones", children=lights),
    ])


def woods():
    def keep(x, z, h):
        return h < 0.55
    rows = []
    for x, z, h in dressing.scatter(57, 8.0, (-24, 24, -14, 44), keep, 2.5, clear_of_route):
        kind = "birch" if h < 0.3 else "pine" if h < 0.62 else "oak"
        rows.append((kind, x, round(ground_y(x, z) - 0.05, 3), z, round(h * 3600 % 360), round(0.8 + 0.45 * h, 2)))
    return levelkit.trees("Woods", rows)


def cut_scenes():
    (px, pz), (sx, sz), (nx, nz), (wx, wz) = START, STICK, NET, WAYPOINT
    # Start-up: from high over the meadow down to the net and the caught unicorn, across
    # to the stick's beacon in the grass, then back to the rider setting out.
    startup = (["The first stars fall on the meadow... and the <b>unicorn</b> is caught in a magic net!",
                "Somewhere in the grass a <color=#ffd966>Magic Stick</color> glows.",
                "Find it, and <b>break the trap</b> with its light!"],
               camera_keys([(0, [nx + 14, 12, nz + 10], [nx, 1, nz]), (3.0, [nx + 5, 3.2, nz - 6], [nx, 1.2, nz]),
                            (5.2, [sx + 5, 3.5, sz - 5], [sx, 0.3, sz]), (7.4, [px + 2, 2.6, pz - 5],
                                                                             [px, 1, pz + 6])]), 7.5)
    # Complete: the net's scraps settle and the unicorn trots off into the evening.
    complete = (["The net is broken: the unicorn is <b>free</b>!",
                 "Together you ride into the starlight."],
                camera_keys([(0, [nx - 6, 3, nz - 5], [nx, 1.2, nz]), (3.5, [nx - 2, 4.5, nz + 4], [wx, 1, wz])]), 4.0)
    # Failed: close on the net as it tightens and the unicorn fades away.
    failed = (["Pulling at the net only tightened its magic...",
               "The unicorn vanished into the night."],
              camera_keys([(0, [nx + 4, 2.6, nz - 4], [nx, 1, nz]), (3.5, [nx + 2, 4.5, nz - 2.5], [nx, 0.5, nz])]),
              4.0)
    return levelkit.cut_scenes(L, startup, complete, failed)


def level():
    px, pz = START
    hx, hz = NET
    wx, wz = WAYPOINT
    s = L + "/Sounds/"
    path = L + "/Destination/PathLine"
    manager = comp(SCRIPT, NetObject=L + "/Net/NetBurst", ShakeObjectNet=L + "/Net/TrapNet",
                   ActionTriggers=L + "/ActionTriggers", Waypoint=L + "/Waypoint", PlayerPos=L + "/PlayerPos",
                   HorsePos=L + "/HorsePos", DestinationTarget=L + "/Destination", MagicStick=L + "/MagicStick",
                   decreaseRate=5, HandWorkSound=s + "HandWorkSound#AudioSource",
                   LaserSound=s + "LaserSound#AudioSource", NetExplosionSound=s + "NetExplosionSound#AudioSource",
                   StickPickSound=s + "StickPickSound#AudioSource", StickDropSound=s + "StickDropSound#AudioSource")
    return obj("BrokenStarlightLevel", [
        comp("NavMeshSurface", settings={"agentRadius": 0.4, "cellSize": 0.3}),
        manager,
        pick_relay(),
    ], [
        obj("Ground", [comp("MeshCollider", **GROUND.collider())], [
            obj("Grass", [comp("MeshRenderer", mesh=model("starlight_terrain"), material=material("grass"),
                                  castShadows=False)])]),
        # The rider sets out facing the stick's beacon.
        obj("PlayerPos", position=[px, ground_y(px, pz), pz],
            rotation=[0, round(math.degrees(math.atan2(STICK[0] - px, STICK[1] - pz)), 2), 0]),
        # The horse lies in the net facing the rider's way in.
        obj("HorsePos", position=[hx, ground_y(hx, hz), hz], rotation=[0, 200, 0]),
        obj("Waypoint", position=[wx, ground_y(wx, wz), wz]),
        obj("Destination", [comp("PathDrawScript", PathHeightOffset=0.05)], [
            obj("PathLine", [comp("LineRenderer", startWidth=0.6, endWidth=0.6, textureMode="Tile",
                                  material=material("path")),
                             comp("MovePathTexture", scrollSpeed=-0.5, rend=path + "#LineRenderer")], active=False)],
            position=[STICK[0], 0, STICK[1]]),
        magic_stick(),
        stick_zone(),
        net(),
        net_zones(),
        coins(),
        sounds(),
        lighting(),
        cut_scenes(),
        scenery(),
        woods(),
        bounds(L, *terrain.walled_area(), {"Player": "PlayerPos", "Animal": "HorsePos"}),
    ])


def level_row():
    return levelkit.level_row(TEMPLATE, "The unicorn is caught in a <b>magic net</b>! Find the glowing "
                                        "<color=#ffcc00>Magic Stick</color> in the grass, then hold "
                                        "<color=#ffcc00>LASER</color> near the net to break it. "
                                        "Don't pull at it by hand: that only tightens it!")


def write_level(root, row):
    """The level, its beam, meshes and materials, and its row `row` of the level table."""
    levelkit.write_level(root, "tools/scenegen/broken_starlight.py",
                         {TEMPLATE: level(), BEAM: beam(), row: level_row()}, MATERIALS, MESHES)

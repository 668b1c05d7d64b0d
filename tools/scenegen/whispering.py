"""The Whispering level: a starry night where the rider, on foot, follows a trail of
stardust to the magic horse, then rides it to the glowing flower beneath the magical
willow. The whispering thorns off to the side catch a horse ridden into them."""
import math

from . import dressing, levelkit, terrain
from .bounds import bounds
from .camera_path import camera_keys
from .content import obj, comp, call, material, model, part

L = "/WhisperingLevel"
TEMPLATE = "templates/levels/whispering.json"
ROW = "assets/levels/whispering.json"

START = (-4.5, -7.0)
HORSE = (0.0, 8.0)
# The trail runs on past the horse, the way it faces the rider arriving, to the flower
# and the willow over it; the thorns lie off to the left of the ride.
AHEAD = math.atan2(HORSE[0] - START[0], HORSE[1] - START[1])
FLOWER = (round(HORSE[0] + 22 * math.sin(AHEAD), 2), round(HORSE[1] + 22 * math.cos(AHEAD), 2))
WILLOW = (round(HORSE[0] + 28 * math.sin(AHEAD), 2), round(HORSE[1] + 28 * math.cos(AHEAD), 2))
THORNS = (-12.0, 22.0)
WAYPOINT = (-20.0, 12.0)


def _relief(x, z):
    """A low mound the willow grows on and a soft dip where the thorns lie."""
    mound = 1.1 * terrain._ramp(1 - math.hypot(x - WILLOW[0], z - WILLOW[1]) / 11)
    dip = -0.5 * terrain._ramp(1 - math.hypot(x - THORNS[0], z - THORNS[1]) / 7)
    return mound + dip


def _night_grass(x, y, z):
    r, g, b = terrain.grass_tint(x, y, z)
    return r * 0.55, g * 0.7, min(b * 0.95, 1.0)


GROUND = terrain.Ground(_relief, tint=_night_grass)


def at(xz, lift=0.0):
    return [xz[0], round(GROUND.height(*xz) + lift, 3), xz[1]]


def on_surface(xz):
    """On the drawn ground itself: where the flower and the thorns hold the horse, its
    hooves stand on the grass."""
    return [xz[0], round(GROUND.surface(*xz), 3), xz[1]]


def yaw_towards(a, b):
    return round(math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])), 2)


MATERIALS = {
    "night_sky": {"shader": "Skybox", "skyTopColor": [0.02, 0.03, 0.11, 1], "skyHorizonColor": [0.16, 0.16, 0.36, 1],
                  "groundColor": [0.08, 0.09, 0.2, 1], "skyExponent": 1.2, "sunSize": 1.6},
    "starlight": {"shader": "Additive", "color": [1, 1, 1, 1]},
    "petal_glow": {"shader": "Unlit", "color": [1, 1, 1, 1]},
    "stardust_star": {"shader": "Unlit", "color": [0.72, 0.86, 1, 1]},
}
# Metres along the ride from the horse to the flower where the stardust stars float,
# and where the coins lie on the walk from the start to the horse (shares of the way).
STARS_AHEAD = (5, 9, 13, 17)
WALK_COINS_AT = (0.3, 0.5, 0.7)


def trail_points(spacing=1.9, wiggle=0.7):
    """Points from the start to just short of the horse, swaying a little either side."""
    dx, dz = HORSE[0] - START[0], HORSE[1] - START[1]
    run = math.hypot(dx, dz)
    out = []
    for k in range(1, int((run - 1.5) / spacing) + 1):
        t, sway = k * spacing / run, wiggle * math.sin(k * 1.3)
        out.append((START[0] + dx * t + sway * dz / run, START[1] + dz * t - sway * dx / run))
    return out


def sparkle(count, size, colour, speed=0.5, lifetime=1.6, loop=True, interval=0.8, spread=40, gravity=-0.2):
    return comp("ParticleBurst", count=count, lifetime=lifetime, speed=speed, spread=spread, size=size,
                gravity=gravity, startColor=colour, endColor=colour[:3] + [0], loop=loop, interval=interval)


def stardust_trail():
    """Glowing stones along the trail, every other one breathing out stardust."""
    stones = []
    for k, (x, z) in enumerate(trail_points()):
        glow = [sparkle(6, 0.12, [0.7, 0.85, 1, 1], interval=0.6 + 0.1 * (k % 3))] if k % 2 == 0 else []
        stones.append(obj("Stone%d" % k, [comp("MeshRenderer", mesh=model("trail_stone_%d" % (k % 3)),
                                                 material=material("petal_glow"), castShadows=False), *glow],
                          position=at((round(x, 2), round(z, 2))), rotation=[0, (k * 47) % 360, 0]))
    return obj("StardustTrail", children=stones)


def stardust_stars():
    """Pale star crystals over the ride to the flower; gathering them cheers the rider
    on, and the flower still ends the level."""
    yaw = round(math.degrees(AHEAD), 2)
    points = [(*at((round(HORSE[0] + d * math.sin(AHEAD), 2), round(HORSE[1] + d * math.cos(AHEAD), 2))), yaw)
              for d in STARS_AHEAD]
    return levelkit.collectables(L, "StardustStars", points, levelkit.floating_crystal("stardust_star", spin=45),
                                 [3.5, 2.5, 1.5], half="Half the stardust gathered: the willow is near!",
                                 whole="All the stardust gathered: the willow welcomes you!", prompt="Stardust!")


def coins():
    (x0, z0), (x1, z1) = START, HORSE
    return levelkit.coins(L, "Coins", [at((round(x0 + (x1 - x0) * t, 2), round(z0 + (z1 - z0) * t, 2)))
                                       for t in WALK_COINS_AT])


def flower():
    """The flower: its heart, and six petals the animator closes over the horse."""
    petals = [part("Petal%d" % k, model("whisper_flower_petal"), "petal_glow", [
        round(0.7 * math.sin(math.radians(60 * k)), 3), 0.2, round(0.7 * math.cos(math.radians(60 * k)), 3)],
        rotation=[0, 60 * k, 0]) for k in range(6)]
    # The animator waits switched off until the win.
    closing = dict(comp("Animator", controller="assets/anim/whisper_flower_animator.json"), enabled=False)
    return obj("Flower", [
        closing,
        sparkle(10, 0.18, [1, 0.75, 1, 1], speed=0.8, interval=0.5, spread=30),
    ], [
        obj("Bud", [comp("MeshRenderer", mesh=model("whisper_flower_bud"), material=material("petal_glow"),
                         castShadows=False)]),
        obj("Petals", children=petals),
    # Turned back towards the horse's ride, so the horse held in it (turned a half turn
    # again) faces on towards the willow, away from the rider's camera.
    ], position=on_surface(FLOWER), rotation=[0, round(math.degrees(AHEAD) + 180, 2), 0])


def failure_set():
    """The thorns: low vines (child 0) until a horse is caught, then a risen cage
    (child 1)."""
    vines = lambda name, mesh, active: obj(name, [comp("MeshRenderer", mesh=model(mesh),
                                                       material=material("painted"))], active=active)
    return obj("FailedObjects", children=[vines("Vines", "thorns_open", True),
                                          vines("Cage", "thorns_closed", False)],
               position=on_surface(THORNS), rotation=[0, 20, 0])


def willow():
    trunk_r, trunk_h = 0.45, 4.6
    return obj("Willow", children=[
        part("Trunk", model("willow_trunk"), "bark", [0, 0, 0],
             components=[comp("CapsuleCollider", center=[0, trunk_h / 2, 0], radius=trunk_r, height=trunk_h)]),
        part("Crown", model("willow_crown"), "painted", [0, 0, 0]),
        obj("Glow", [sparkle(14, 0.14, [0.75, 1, 0.85, 1], speed=0.3, lifetime=2.5, interval=0.7, spread=180,
                             gravity=-0.1)], position=[0, 3.5, 0]),
    ], position=at(WILLOW, -0.05))


def zone(name, xz, op):
    # Only the horse (the rider on it) sets off the flower and the thorns.
    return levelkit.zone(L, name, at(xz, 1.2), [5, 2.4, 5], ["Animal"],
                         enter=[call(L, op, component="WhisperingManager")], once=True)


def _clear(x, z):
    """Woods keep off the trail, the rides and the places the story happens."""
    def off_segment(a, b, width):
        ax, az = a
        dx, dz = b[0] - ax, b[1] - az
        t = max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / (dx * dx + dz * dz)))
        return math.hypot(x - ax - t * dx, z - az - t * dz) > width
    routes = [(START, HORSE), (HORSE, FLOWER), (HORSE, THORNS), (THORNS, WAYPOINT)]
    return all(off_segment(a, b, 5) for a, b in routes) and math.hypot(x - WILLOW[0], z - WILLOW[1]) > 8


def woods():
    placed = [(kind, x, round(GROUND.height(x, z) - 0.05, 3), z, yaw, size)
              for kind, x, _, z, yaw, size in dressing.trees(inside=True) if _clear(x, z)]
    # A night wood of pines and pale birches: the broad oaks stay on the hills round it.
    return levelkit.trees("Woods", [("pine" if kind == "oak" else kind, *rest) for kind, *rest in placed])


def playing(name, clip, volume, loop=False):
    """A sound that plays as soon as its object shows: with the level, or with the cut
    scene it belongs to."""
    return dict(levelkit.sound(name, clip, volume, loop), active=True)


def cut_scenes():
    fx, fz = FLOWER
    tx, tz = THORNS
    return levelkit.cut_scenes(
        L,
        (["Under the whispering stars, a <b>magic horse</b> waits in the dark.",
          "Follow the <color=#ffcc00>trail of stardust</color> to find it,",
          "then ride to the <b>glowing flower</b> beneath the magical willow!"],
         camera_keys([(0, [fx + 6, 6, fz - 8], [fx, 1.5, fz]), (3, [fx - 4, 4.5, fz - 10], [fx, 1.5, fz]),
                      (6, [-2, 7, -2], [HORSE[0], 1, HORSE[1]]),
                      (8.5, [START[0] - 3, 2.6, START[1] - 5], [START[0] + 2, 0.8, START[1] + 4])]), 8.5),
        (["The flower folds its petals round your horse, safe beneath the willow.",
          "<b>You found shelter!</b>"],
         camera_keys([(0, [fx + 5, 3.2, fz - 6], [fx, 1.2, fz]), (4, [fx - 5, 3.6, fz - 6], [fx, 1.2, fz]),
                      (7, [fx - 2, 6, fz - 9], [fx, 1, fz])]), 7.0, (),
         [playing("Bloom", "FlowerBloom.wav", 0.8)]),
        (["The whispering thorns close round your horse...",
          "A dark wisp steals it away into the night."],
         camera_keys([(0, [tx + 5, 3.5, tz - 6], [tx, 0.8, tz]), (5, [tx - 4, 3, tz - 7], [tx, 0.8, tz]),
                      (10, [tx - 6, 5, tz - 9], [tx, 1, tz])]), 10.0, (),
         [playing("Snare", "ThornsSnare.wav", 0.9),
          obj("DarkWisp", [sparkle(12, 0.25, [0.55, 0.3, 0.9, 1], speed=0.4, lifetime=0.9, interval=0.2,
                                   spread=180, gravity=0),
                           comp("ParticleHorseJump", SecondParticle=L + "/CutScenes/LevelFailedCutScene/WispBurst", jumpPower=3)],
              position=at((tx + 2, tz + 6), 2.5)),
          obj("WispBurst", [sparkle(60, 0.3, [0.6, 0.35, 1, 1], speed=3, lifetime=1.5, loop=False, spread=180,
                                    gravity=-0.5)], position=at(THORNS, 1), active=False)]))


def level():
    path = L + "/Destination/PathLine"
    return obj("WhisperingLevel", [
        comp("NavMeshSurface", settings={"agentRadius": 0.4, "cellSize": 0.3}),
        comp("LigtingSettings", fogColor=[0.07, 0.08, 0.2, 1], fogDensity=0.011, enableFog=True,
             Skybox=material("night_sky"), LightColor=[0.62, 0.7, 1, 1], LightIntensity=0.6),
        comp("WhisperingManager", PlayerPos=L + "/PlayerPos", HorsePos=L + "/HorsePos",
             DestinationTarget=L + "/Destination", Waypoint=L + "/Waypoint", Flower=L + "/Flower",
             FailedObjects=L + "/FailedObjects"),
    ], [
        obj("Ground", [comp("MeshCollider", **GROUND.collider())], [
            obj("Grass", [comp("MeshRenderer", mesh=model("whisper_terrain"), material=material("grass"),
                               castShadows=False)])]),
        obj("Stars", [comp("MeshRenderer", mesh=model("night_stars"), material=material("starlight"),
                           castShadows=False)]),
        obj("PlayerPos", position=at(START), rotation=[0, yaw_towards(START, HORSE), 0]),
        obj("HorsePos", position=at(HORSE), rotation=[0, yaw_towards(START, HORSE), 0]),
        obj("Waypoint", position=at(WAYPOINT)),
        obj("Destination", [comp("PathDrawScript", PathHeightOffset=0.05)], [
            obj("PathLine", [comp("LineRenderer", startWidth=0.6, endWidth=0.6, textureMode="Tile",
                                  material=material("path")),
                             comp("MovePathTexture", scrollSpeed=-0.5, rend=path + "#LineRenderer")], active=False)],
            position=at(HORSE)),
        playing("NightAir", "NightWhispers.wav", 0.5, loop=True),
        stardust_trail(),
        coins(),
        stardust_stars(),
        willow(),
        flower(),
        failure_set(),
        zone("FlowerZone", FLOWER, "CollideWithFlower"),
        zone("ThornZone", THORNS, "CollideWithFailed"),
        cut_scenes(),
        woods(),
        bounds(L, *terrain.walled_area(), {"Player": "PlayerPos", "Animal": "HorsePos"}),
    ])


def level_row():
    return levelkit.level_row(TEMPLATE, "Follow the <b>trail of stardust</b> to the magic horse, then ride to the "
                                        "<color=#ffcc00>glowing flower</color> beneath the magical willow. "
                                        "Keep away from the whispering thorns!")


def write_level(root):
    """The level, its ground, its materials and its row of the level table."""
    levelkit.write_level(root, "tools/scenegen/whispering.py", {TEMPLATE: level(), ROW: level_row()}, MATERIALS,
                         {"whisper_terrain": GROUND.mesh})

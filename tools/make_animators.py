#!/usr/bin/env python3
"""Writes the animators of the rider and the horse.

    python3 tools/make_animators.py [CONTENT_DIR]

Writes, under CONTENT_DIR (default: the repository's content/):
  assets/anim/horse_animator.json   the horse's gaits, jump, sit, rear and death
  assets/anim/rider_animator.json   the rider on foot and in the saddle
  assets/anim/witch_animator.json   the witch: walking, waving, and standing by
  assets/anim/rider_crying.json     the rider in tears, standing or walking
  assets/anim/door_animator.json    a door swinging open once
  assets/anim/whisper_flower_animator.json   the Whispering level's flower closing

The gaits are worked out here rather than typed: each leg swings through its stride
in the phase its gait gives it (the footfall order), the stride rate follows from the
leg's length and swing so the hooves keep pace with the ground at the gait's speed,
and the head, neck, tail and body move in step with the legs. The rider in the saddle
bobs at its horse's stride rate, from the same table.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

LEG_LENGTH = 0.95  # hip joint to hoof or sole, for both characters (m)

X, Y, Z = [1, 0, 0], [0, 1, 0], [0, 0, 1]


class Gait:
    """A gait that plays from `min_speed` up (m/s), authored for `speed`: each leg
    swings `swing` degrees either side of hanging straight down, and lands (reaches
    its foremost point) at the fraction of the stride `footfalls` gives it."""

    def __init__(self, name, min_speed, speed, swing, footfalls):
        self.name, self.min_speed, self.speed, self.swing = name, min_speed, speed, swing
        self.footfalls = footfalls

    def stride_rate(self):
        """Strides per second at the gait's speed. A foot is on the ground for half
        its stride while it sweeps back from its foremost to its hindmost point, so
        the ground moves 2 L sin(swing) under it in half a stride."""
        return self.speed / (4 * LEG_LENGTH * math.sin(math.radians(self.swing)))


# Horse, slowest last (the first gait whose speed is reached plays). Footfalls: the
# walk is four-beat, left hind, left fore, right hind, right fore; the trot moves the
# diagonal pairs together, half a stride apart; the gallop on the right lead lands
# left hind, right hind, left fore, right fore, then flies.
HORSE_GAITS = [
    Gait("Gallop", 5.5, 8.0, 38, {"LegBL": 0.0, "LegBR": 0.1, "LegFL": 0.3, "LegFR": 0.4}),
    Gait("Trot", 2.5, 4.0, 30, {"LegFL": 0.0, "LegBR": 0.0, "LegFR": 0.5, "LegBL": 0.5}),
    Gait("Walk", 0.0, 1.8, 25, {"LegBL": 0.0, "LegFL": 0.25, "LegBR": 0.5, "LegFR": 0.75}),
]
# Rider on foot: legs half a stride apart, each arm swinging with the other leg.
RIDER_GAITS = [
    Gait("Run", 3.0, 4.5, 40, {"LegL": 0.0, "LegR": 0.5}),
    Gait("Walk", 0.0, 2.0, 25, {"LegL": 0.0, "LegR": 0.5}),
]
# Below this a horse standing still is idle, not walking on the spot.
MOVING = 0.3


# --- Channels ------------------------------------------------------------------------

def motion(part, axis, offset=0.0, amplitude=0.0, frequency=0.0, phase=0.0, move=False,
           lift=False, shape=None):
    m = {"part": part}
    if move:
        m["motion"] = "Move"
    if lift or shape:
        m["shape"] = shape or "Lift"
    m["axis"] = [number(a) for a in axis]
    if not frequency:  # a held pose: written as its offset alone
        offset, amplitude, phase = offset + amplitude, 0.0, 0.0
    for key, value in (("offset", offset), ("amplitude", amplitude), ("frequency", frequency),
                       ("phase", phase)):
        if number(value):
            m[key] = number(value)
    return m


def number(value):
    """Rounded to 4 places; a whole number without its point."""
    value = round(value, 4) + 0.0  # no -0
    return int(value) if value == int(value) else value


def pose(part, axis, value, move=False):
    """A part held turned (degrees) or moved (metres)."""
    return motion(part, axis, offset=value, move=move)


def beat(part, axis, amplitude, rate, peak, per_stride=1, offset=0.0, move=False, lift=False):
    """A sine `per_stride` times a stride at `rate` strides a second, reaching
    offset + amplitude at the fraction `peak` of the stride."""
    phase = (0.25 - per_stride * peak) % 1.0
    return motion(part, axis, offset, amplitude, rate * per_stride, phase, move, lift)


def legs(gait, prefix):
    """Each leg swung forward (negative about x) to its foremost point at its footfall,
    and lifted while it swings forward (from its hindmost point, half a stride later,
    to the next footfall): a straight leg passing under its hip would scrape the
    ground, so it clears it by what its swing raises the foot at either end, and a
    little more."""
    rate = gait.stride_rate()
    clearance = LEG_LENGTH * (1 - math.cos(math.radians(gait.swing))) + 0.02
    out = []
    for leg, at in sorted(gait.footfalls.items()):
        out += [beat(prefix + leg, X, -gait.swing, rate, at),
                beat(prefix + leg, Y, clearance, rate, at + 0.75, move=True, lift=True)]
    return out


def state(name, when, motions, min_speed=0.0, speed=0.0):
    s = {"name": name}
    if when:
        s["when"] = [{"name": n, "value": v} for n, v in when]
    if min_speed:
        s["minSpeed"] = min_speed
    if speed:
        s["referenceSpeed"] = speed
    s["motions"] = motions
    return s


# --- Horse ---------------------------------------------------------------------------

H = "Body/Legs"
SADDLE = "Body/Saddle"
# Joints carried by a turn of another part they are not children of, from that part's
# joint (m): the head (the neck's sibling) at the poll, and the saddle (the barrel's
# sibling, so the rider's seat stays on the horse's back).
POLL_FROM_NECK = [0, 0.65, 0.45]
SADDLE_FROM_BARREL = [0, 0.33, -0.05]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def turned(v, axis, degrees):
    """`v` turned about the unit `axis` (Rodrigues)."""
    t = math.radians(degrees)
    c, k = math.cos(t), cross(axis, v)
    along = sum(a * b for a, b in zip(axis, v)) * (1 - c)
    return [v[i] * c + k[i] * math.sin(t) + axis[i] * along for i in range(3)]


def carried(part, arm, turn):
    """The move of `part`, `arm` from the joint that `turn` turns, that keeps it where
    the turn takes that point: exact for a held turn, to first order for a swing."""
    if not turn.get("frequency"):
        way = [b - a for a, b in zip(arm, turned(arm, turn["axis"], turn.get("offset", 0)))]
        length = math.sqrt(sum(w * w for w in way))
        return pose(part, [w / length for w in way], length, move=True) if length else None
    way = cross(turn["axis"], arm)
    length = math.sqrt(sum(w * w for w in way))
    scale = math.radians(1) * length
    return motion(part, [w / length for w in way], turn.get("offset", 0) * scale,
                  turn.get("amplitude", 0) * scale, turn["frequency"], turn.get("phase", 0), move=True)


def neck(amplitude, rate, peak, per_stride=1, offset=0.0):
    """The neck swung about its base (degrees, positive lowers it), the head carried."""
    turn = beat(H + "/Neck", X, amplitude, rate, peak, per_stride, offset)
    return [turn, carried(H + "/Head", POLL_FROM_NECK, turn)]


def with_saddle(motions):
    """The barrel's motions, and the saddle moving with the barrel."""
    out = list(motions)
    for m in motions:
        if m["part"] != H:
            continue
        if m.get("motion") == "Move":
            out.append(dict(m, part=SADDLE))
        else:
            out += [dict(m, part=SADDLE), carried(SADDLE, SADDLE_FROM_BARREL, m)]
    return [m for m in out if m]


def horse_gait(gait):
    rate = gait.stride_rate()
    f = gait.footfalls
    m = legs(gait, H + "/")
    if gait.name == "Walk":
        # Two dips a stride, the head nodding as each fore lands, the body rolling
        # over to the side whose hind is on the ground, the tail swinging with it.
        m += [beat(H, Y, -0.02, rate, f["LegBL"] + 0.1, 2, move=True),
              beat(H, Z, 1.5, rate, f["LegBL"] + 0.25),
              *neck(3, rate, f["LegFL"], 2),
              beat(H + "/Head", X, 4, rate, f["LegFL"], 2),
              beat(H + "/Tail", Z, 8, rate, f["LegBL"] + 0.25)]
    elif gait.name == "Trot":
        # A bounce on each diagonal, the head steady, the tail swinging once a stride.
        m += [beat(H, Y, -0.04, rate, f["LegFL"] + 0.1, 2, move=True),
              *neck(2, rate, f["LegFL"] + 0.1, 2, offset=-4),
              beat(H + "/Tail", Z, 6, rate, f["LegBL"]),
              pose(H + "/Tail", X, 10)]
    else:
        # One rise and fall a stride, the body rocking from the hinds onto the fores,
        # the neck swinging down as the fores land, the tail carried high.
        m += [beat(H, Y, 0.06, rate, f["LegFR"] + 0.3, move=True),
              beat(H, X, 4, rate, f["LegFL"]),
              *neck(8, rate, f["LegFL"], offset=6),
              beat(H + "/Head", X, 5, rate, f["LegFL"]),
              beat(H + "/Tail", X, 8, rate, f["LegBR"], offset=25)]
    return state(gait.name, [("Locomotion", True)], with_saddle(m), max(gait.min_speed, MOVING),
                 gait.speed)


def horse():
    # A rising jump lasts about half a second: one hump of a 1 Hz sine takes the body
    # through the take-off (hinds pushing back, fores tucking, nose up) and the top.
    jump = [beat(H, X, -12, 1, 0.25), beat(H + "/LegFL", X, -35, 1, 0.25, offset=-30),
            beat(H + "/LegFR", X, -35, 1, 0.25, offset=-30), beat(H + "/LegBL", X, 40, 1, 0.25),
            beat(H + "/LegBR", X, 40, 1, 0.25), *neck(6, 1, 0.25), pose(H + "/Tail", X, 20)]
    # Falling, the fores reach down for the landing and the hinds come under.
    fall = [pose(H, X, 6), pose(H + "/LegFL", X, -25), pose(H + "/LegFR", X, -20),
            pose(H + "/LegBL", X, -15), pose(H + "/LegBR", X, -10), *neck(-6, 0, 0),
            pose(H + "/Tail", X, 30)]
    # Sitting, the hindquarters go down with the hinds folded forward under the body
    # and the fores straight; rearing, the body stands on the hinds and the fores paw.
    sit = [pose(H, X, -28), pose(H, Y, -0.4, move=True), pose(H + "/LegFL", X, 20),
           pose(H + "/LegFR", X, 24), pose(H + "/LegBL", X, -60), pose(H + "/LegBR", X, -62),
           *neck(-10, 0, 0), pose(H + "/Tail", X, -15)]
    rear = [pose(H, X, -35), pose(H, Y, 0.33, move=True), pose(H + "/LegBL", X, 33),
            pose(H + "/LegBR", X, 37), beat(H + "/LegFL", X, -25, 2.5, 0, offset=-50),
            beat(H + "/LegFR", X, -25, 2.5, 0.5, offset=-50), *neck(-15, 0, 0),
            beat(H + "/Head", X, -8, 1.25, 0, offset=-10), pose(H + "/Tail", X, -20)]
    death = [pose(H, Z, 90), pose(H, Y, -0.72, move=True), pose(H + "/LegFL", X, -10),
             pose(H + "/LegBR", X, 10), *neck(12, 0, 0), pose(H + "/Tail", X, -20)]
    # Standing, it breathes, swishes its tail and now and then lowers its head.
    idle = [beat(H, Y, 0.008, 0.3, 0, move=True), *neck(6, 0.12, 0.5, offset=2),
            beat(H + "/Head", X, 6, 0.12, 0.5), beat(H + "/Head", Y, 8, 0.07, 0),
            beat(H + "/Tail", Z, 10, 0.4, 0)]
    held = [("Death", "Death", death), ("Sit", "Sitting", sit), ("Rear", "Rear", rear),
            ("Jump", "Jump", jump), ("Fall", "Fall", fall)]
    states = [state(name, [(flag, True)], with_saddle(m)) for name, flag, m in held]
    states += [*[horse_gait(g) for g in HORSE_GAITS], state("Idle", [], with_saddle(idle))]
    return controller(["Locomotion", "Run", "Jump", "Fall", "Death", "Sitting", "Rear"],
                      states, blend=0.2)


# --- Rider ---------------------------------------------------------------------------

HIPS_ON_SEAT = -0.85  # from standing (hips 0.95 up) to sitting on the mount point


def arms_forward(angle):
    """Both hands forward and in, towards the reins."""
    return [pose("Body/ArmL", X, -angle), pose("Body/ArmL", Z, 10),
            pose("Body/ArmR", X, -angle), pose("Body/ArmR", Z, -10)]


def saddle_seat(lean=6, reach=45):
    """Hips down on the seat, legs astride the barrel, hands forward at the reins."""
    return [pose("Body", Y, HIPS_ON_SEAT, move=True), pose("Body", X, lean),
            pose("Body/Head", X, -lean), pose("Body/LegL", Z, -32), pose("Body/LegL", X, -20),
            pose("Body/LegR", Z, 32), pose("Body/LegR", X, -20), *arms_forward(reach)]


def wave_arm():
    """The right arm up and out, waving."""
    return [beat("Body/ArmR", Z, 20, 2, 0, offset=145), pose("Body/Head", Z, -6)]


def ride(gait):
    """Riding a gait at the horse's stride rate. The seat already moves with the
    horse's back; the rider's own motion goes with it."""
    rate = gait.stride_rate()
    f = gait.footfalls
    if gait.name == "Walk":
        # The hips follow the barrel's roll and the shoulders sway a little after.
        m = saddle_seat() + [beat("Body", Z, -1.5, rate, f["LegBL"] + 0.3),
                             beat("Body", X, 1.5, rate, f["LegFL"], 2)]
    elif gait.name == "Trot":
        # Rising to the trot: up out of the seat on one diagonal, down on the other.
        m = saddle_seat(10) + [beat("Body", Y, 0.025, rate, f["LegFL"] + 0.25, move=True, offset=0.025),
                               beat("Body", X, 2, rate, f["LegFL"] + 0.25)]
    else:
        # Up off the seat, leaning in, the hips absorbing the horse's rise and fall.
        m = saddle_seat(20, 55) + [pose("Body", Y, 0.05, move=True),
                                   beat("Body", Y, -0.02, rate, f["LegFR"] + 0.3, move=True),
                                   beat("Body", X, -3, rate, f["LegFL"])]
    return state("Ride" + gait.name, [("Mounted", True)], m, max(gait.min_speed, MOVING), gait.speed)


def rider_gait(gait):
    rate = gait.stride_rate()
    arm = gait.swing * (0.75 if gait.name == "Walk" else 0.9)
    # Each arm swings against its own leg: forward as the other leg lands.
    m = legs(gait, "Body/") + [beat("Body/ArmL", X, -arm, rate, gait.footfalls["LegR"]),
                               beat("Body/ArmR", X, -arm, rate, gait.footfalls["LegL"])]
    if gait.name == "Walk":
        # Highest over each straight leg, the shoulders turning with the arms.
        m += [beat("Body", Y, 0.02, rate, 0.25, 2, move=True),
              beat("Body/Torso", Y, 4, rate, 0.0)]
    else:
        # Leaning into the run, highest in each flight between steps.
        m += [pose("Body", X, 10), pose("Body/Head", X, -8),
              beat("Body", Y, 0.04, rate, 0.375, 2, move=True), beat("Body/Torso", Y, 6, rate, 0.0)]
    return state(gait.name, [("Locomotion", True)], m, gait.min_speed, gait.speed)


def rider():
    jump = [beat("Body", X, 8, 1, 0.25), beat("Body/ArmL", Z, -40, 1, 0.25, offset=-30),
            beat("Body/ArmR", Z, 40, 1, 0.25, offset=30), beat("Body/ArmL", X, -30, 1, 0.25),
            beat("Body/ArmR", X, -30, 1, 0.25), beat("Body/LegL", X, -40, 1, 0.25),
            beat("Body/LegR", X, 25, 1, 0.25)]
    fall = [beat("Body/ArmL", Z, 15, 3, 0, offset=-80), beat("Body/ArmR", Z, 15, 3, 0.5, offset=80),
            pose("Body/LegL", X, -20), pose("Body/LegR", X, 10), pose("Body/Head", X, 10)]
    death = [pose("Body", X, -90), pose("Body", Y, -0.8, move=True), pose("Body/ArmL", Z, -30),
             pose("Body/ArmR", Z, 30), pose("Body/LegL", Z, -8), pose("Body/LegR", Z, 8)]
    cry = crying()
    # Standing, it breathes, the arms easing out and in, and looks about.
    idle = [beat("Body", Y, 0.008, 0.25, 0, move=True), beat("Body/Torso", X, -1.5, 0.25, 0),
            beat("Body/ArmL", Z, -2, 0.25, 0), beat("Body/ArmR", Z, 2, 0.25, 0),
            beat("Body/Head", Y, 10, 0.08, 0)]
    states = [state("Death", [("Death", True)], death),
              state("RideWave", [("Mounted", True), ("Wave", True)], saddle_seat() + wave_arm()),
              *[ride(g) for g in HORSE_GAITS],
              state("Ride", [("Mounted", True)], saddle_seat() + [beat("Body", Y, 0.005, 0.25, 0, move=True)]),
              state("Jump", [("Jump", True)], jump), state("Fall", [("Fall", True)], fall),
              *[rider_gait(g) for g in RIDER_GAITS],
              state("Wave", [("Wave", True)], wave_arm() + idle[:2]),
              state("Cry", [("Cry", True)], cry), state("Idle", [], idle)]
    return controller(["Locomotion", "Run", "Jump", "Fall", "Death", "Mounted", "Wave", "Cry"],
                      states, blend=0.15, glide=0.35, lift=0.35)


def crying():
    """Head bowed and shaking with sobs, both hands up at the face."""
    return [beat("Body/Head", X, 5, 3, 0, offset=25), pose("Body/ArmL", X, -120),
            pose("Body/ArmL", Z, 20), pose("Body/ArmR", X, -120), pose("Body/ArmR", Z, -20),
            beat("Body", Y, 0.01, 3, 0, move=True)]


def rider_crying():
    """The set the rider is left with when the witch's trick works: in tears whatever
    it does, dragging its feet when it moves."""
    walk = RIDER_GAITS[-1]
    shuffle = [m for m in legs(Gait("Shuffle", 0.0, walk.speed, 12, walk.footfalls), "Body/")]
    return controller(["Locomotion", "Run", "Jump", "Fall", "Death", "Mounted", "Wave", "Cry"],
                      [state("CryWalk", [("Locomotion", True)], crying() + shuffle, MOVING, walk.speed),
                       state("Cry", [], crying())], blend=0.3)


# --- Witch ---------------------------------------------------------------------------

def witch():
    """The witch has the rider's rig (so each can move with the other's set). She walks
    a little stooped, waves with her whole arm, and between times leans on nothing,
    rubbing her hands."""
    walk = Gait("Walk", 0.0, 1.6, 22, {"LegL": 0.0, "LegR": 0.5})
    stride = rider_gait(walk)["motions"] + [pose("Body", X, 8), pose("Body/Head", X, -6)]
    wave = [beat("Body/ArmR", Z, 25, 1.6, 0, offset=140), beat("Body/Head", Z, 6, 0.8, 0),
            beat("Body", Y, 0.015, 1.6, 0, move=True), pose("Body/ArmL", X, -20)]
    rub = [beat("Body", Y, 0.008, 0.3, 0, move=True), pose("Body", X, 6),
           beat("Body/ArmL", X, 6, 1.2, 0, offset=-50), beat("Body/ArmR", X, 6, 1.2, 0.5, offset=-50),
           pose("Body/ArmL", Z, 25), pose("Body/ArmR", Z, -25), beat("Body/Head", Y, 12, 0.15, 0)]
    return controller(["Walk", "Waving"],
                      [state("Walk", [("Walk", True)], stride), state("Waving", [("Waving", True)], wave),
                       state("Idle", [], rub)], blend=0.25)


def door():
    """Swings in about its hinge once, over a second, and stays open."""
    return controller([], [state("Open", [], [motion("Leaf", Y, 0, -105, 1, shape="Rise")])], blend=0)


# --- The Whispering level's flower ----------------------------------------------------

FLOWER_PETALS = 6
# The petals fold in over what sits in the flower for the first half of a ten-second
# cycle (closed at 2.5 s, open again at 5 s), then rest open.
FLOWER_CYCLE = 0.1
FLOWER_FOLD = -45


def flower():
    """The petals under Petals/ closing together, the flower heaving as they meet."""
    folds = [motion("Petals/Petal%d" % k, X, amplitude=FLOWER_FOLD, frequency=FLOWER_CYCLE, lift=True)
             for k in range(FLOWER_PETALS)]
    heave = motion("Petals", Y, amplitude=0.15, frequency=FLOWER_CYCLE * 2, move=True, lift=True)
    return controller([], [state("Close", [], folds + [heave])], blend=0.1)


# --- Files ---------------------------------------------------------------------------

def controller(parameters, states, blend, glide=None, lift=None):
    fields = {"blendTime": blend}
    if glide is not None:
        fields["glideTime"] = glide
    if lift is not None:
        fields["glideLift"] = lift
    fields["parameters"] = [{"name": p, "value": False} for p in parameters]
    fields["states"] = states
    return {"type": "AnimatorController", "fields": fields}


def dumps(value):
    return json.dumps(value, separators=(", ", ": "))


def text(asset):
    """One parameter or motion a line, so a designer reads a clip down the page."""
    f = asset["fields"]
    out = ['{', '  "type": "%s",' % asset["type"], '  "fields": {']
    for key in f:
        if key not in ("parameters", "states"):
            out.append('    "%s": %s,' % (key, dumps(f[key])))
    out.append('    "parameters": [')
    out.append(",\n".join("      " + dumps(p) for p in f["parameters"]))
    out.append('    ],')
    out.append('    "states": [')
    states = []
    for s in f["states"]:
        head = ['      {', '        "name": %s,' % dumps(s["name"])]
        for key in ("when", "minSpeed", "referenceSpeed"):
            if key in s:
                head.append('        "%s": %s,' % (key, dumps(s[key])))
        head.append('        "motions": [')
        head.append(",\n".join("          " + dumps(m) for m in s["motions"]))
        head.append('        ]')
        states.append("\n".join(head) + "\n      }")
    out.append(",\n".join(states))
    out += ['    ]', '  }', '}', '']
    return "\n".join(out)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    folder = os.path.join(root, "assets", "anim")
    os.makedirs(folder, exist_ok=True)
    for name, asset in (("horse_animator.json", horse()), ("rider_animator.json", rider()),
                        ("witch_animator.json", witch()), ("rider_crying.json", rider_crying()),
                        ("door_animator.json", door()), ("whisper_flower_animator.json", flower())):
        with open(os.path.join(folder, name), "w") as out:
            out.write(text(asset))


if __name__ == "__main__":
    main()

"""The rider-and-horse character in any of its looks and coats (tools/modelgen/palette.py
lists them), and the shop's showpieces of each: the rider and the horse standing alone."""
from .content import obj, comp, call, part, material, model
from .widgets import HUD_BUTTONS
from make_animators import HORSE_GAITS, RIDER_GAITS


def hud_relays(r):
    """The HUD's movement buttons, passed on to the rider spawned at run time."""
    relay = lambda name, op: comp("ButtonRelay", button=HUD_BUTTONS + name,
                                  onClick=[call(r, op, component="AnimalController")])
    return [relay("PlayerRunButton", "Run"), relay("PlayerWalkButton", "Walk"),
            relay("PlayerJumpButton", "Jump"), relay("MountButton", "Mount"),
            relay("DismountButton", "Dismount")]


def footfalls(gaits, clips, prefix="", jump_volume=0.8):
    """Steps in time with the animator's legs: each gait of the animator table with
    its stride rate and footfalls, sounding its clip; a jump whooshes and lands."""
    steps = [{"state": prefix + g.name, "strideRate": round(g.stride_rate(), 4),
              "footfalls": sorted(set(g.footfalls.values())), "clip": "audio/%s.wav" % clips[g.name][0],
              "volume": clips[g.name][1]} for g in gaits]
    jump = {"state": "Jump", "strideRate": 1, "footfalls": [0.0], "clip": "audio/Jump.wav",
            "leaveClip": "audio/Land.wav", "volume": jump_volume}
    return comp("FootfallSounds", gaits=steps + [jump])


HOOVES = {"Walk": ("HoofWalk", 0.5), "Trot": ("HoofTrot", 0.6), "Gallop": ("HoofGallop", 0.75)}
BOOTS = {"Walk": ("Footstep", 0.5), "Run": ("Footstep", 0.7)}


def rider_body(look):
    piece = lambda name: model("rider_%s_%s" % (look, name))
    return obj("Body", children=[
        part("Torso", piece("torso"), "painted", [0, 0, 0]),
        part("Head", piece("head"), "painted", [0, 0.6, 0]),
        part("ArmL", piece("arm_l"), "painted", [-0.22, 0.5, 0]),
        part("ArmR", piece("arm_r"), "painted", [0.22, 0.5, 0]),
        part("LegL", piece("leg"), "painted", [-0.1, 0, 0]),
        part("LegR", piece("leg"), "painted", [0.1, 0, 0]),
    ], position=[0, 0.95, 0])


def rider(look):
    r = "/RiderHorse/Rider"
    return obj("Rider", [
        comp("Rigidbody", mass=60, freezeRotation=True),
        comp("CapsuleCollider", center=[0, 0.9, 0], radius=0.3, height=1.8),
        comp("AnimalController", isRider=True, useInput=True, walkSpeed=2.2, runSpeed=5, turnSpeed=600,
             modes=[{"id": 1, "ability": 1, "parameter": "Wave", "duration": 2}],
             onCanMount=[dict(call(HUD_BUTTONS + "MountButton", "SetActive"), dynamic=True)],
             onMounted=[call(HUD_BUTTONS + "MountButton", "SetActive", False),
                        call(HUD_BUTTONS + "DismountButton", "SetActive", True)],
             onDismounted=[call(HUD_BUTTONS + "DismountButton", "SetActive", False)]),
        comp("Animator", controller="assets/anim/rider_animator.json"),
        footfalls(RIDER_GAITS, BOOTS, jump_volume=0.5),
        comp("Stats", stats=[{"name": "Health", "value": 100, "maxValue": 100,
                              "onValueChanged": [call("scene:/GameManager", "PlayerHealthSliderChange")]}]),
        comp("PlayerController", PathDirectionStartPos=r + "/PathStart"),
        *hud_relays(r),
    ], [rider_body(look), obj("PathStart", position=[0, 0.05, 0.3]), obj("AI", [comp("AIControl")], active=False)],
        tag="Player", position=[0, 0, 0])


def horse_legs(coat):
    """The horse's figure: head, legs, torso, neck with mane, tail (a horn on a unicorn)."""
    piece = lambda name: model("horse_%s_%s" % (coat, name))
    legs = [part(n, piece("leg_back" if n[4] == "B" else "leg_front"), "painted", [x, -0.1, z])
            for n, x, z in (("LegFL", -0.2, 0.6), ("LegFR", 0.2, 0.6), ("LegBL", -0.2, -0.6),
                            ("LegBR", 0.2, -0.6))]
    horn = [part("Horn", piece("horn"), "painted", [0, 0.1, 0.04])] if coat == "unicorn" else []
    head = part("Head", piece("head"), "painted", [0, 0.85, 1.15], children=horn)
    neck = part("Neck", piece("neck"), "painted", [0, 0.2, 0.7],
                children=[part("Mane", piece("mane"), "painted", [0, 0, 0])])
    return obj("Legs", children=[head, *legs, part("Torso", piece("torso"), "painted", [0, 0, 0]), neck,
                                 part("Tail", piece("tail"), "painted", [0, 0.15, -0.8])],
               position=[0, 1.05, 0])


def saddle():
    return obj("Saddle", [], [obj("Seat", [comp("MeshRenderer", mesh=model("saddle"), material=material("painted"))])],
               position=[0, 1.38, -0.05])


def horse(coat):
    h = "/RiderHorse/Horse"
    body = obj("Body", children=[
        horse_legs(coat),
        obj("AI", [comp("AIControl")], active=False),
        saddle(),
        obj("RidingOption", [comp("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[3, 2, 4]),
                             comp("MountTrigger", mountPoint=h + "/Body/Saddle")]),
    ])
    return obj("Horse", [
        comp("Rigidbody", mass=400, freezeRotation=True),
        comp("CapsuleCollider", center=[0, 0.6, 0], radius=0.6, height=2.4, direction="Z"),
        comp("AnimalController", useInput=False, walkSpeed=3.5, runSpeed=9, turnSpeed=400,
             modes=[{"id": 1, "ability": 1, "parameter": "Rear", "duration": 1.5}]),
        comp("Animator", controller="assets/anim/horse_animator.json"),
        footfalls(HORSE_GAITS, HOOVES),
    ], [body], tag="Animal", position=[2.5, 0, 6])


def character(look, coat):
    # Close behind the rider on foot; further back and higher once mounted, so the whole
    # horse stays in view. The heading follows the rider round a turn after a beat, and
    # pulls in rather than look through a trunk or the horse.
    rig = obj("ThirdPersonRig", [comp(
        "OrbitRig", follow="/RiderHorse/Rider", lookAtOffset=[0, 1.4, 0], radius=6, pitch=15, minPitch=-5,
        maxPitch=60, lookStickSpeed=[160, 90], followDelay=0.4, headingSmoothTime=0.5, followSmoothTime=0.1,
        mountedLookAtOffset=[0, 2, 0], mountedRadius=7, collisionRadius=0.4, minDistance=0.8,
        pullOutSmoothTime=0.4, lens={"fieldOfView": 60, "farClipPlane": 500}),
        comp("LookDragRelay", area=HUD_BUTTONS + "CameraMovePanel",
             rig="/RiderHorse/ThirdPersonRig#OrbitRig")])
    return obj("RiderHorse", children=[rider(look), horse(coat), rig])


def shop_rider(look):
    """The rider as the shop shows it: standing still on the stage, its idle playing."""
    return obj("Rider", [comp("AnimalController", isRider=True, useInput=False),
                         comp("Animator", controller="assets/anim/rider_animator.json")], [rider_body(look)])


def shop_horse(coat):
    """The horse as the shop shows it, saddled and standing."""
    return obj("Horse", [comp("AnimalController", useInput=False),
                         comp("Animator", controller="assets/anim/horse_animator.json")],
               [obj("Body", children=[horse_legs(coat), saddle()])])



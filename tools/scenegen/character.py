"""The rider-and-horse character."""
from .content import obj, comp, call, part, material, model
from .widgets import HUD_BUTTONS

# The colourings the character wears (tools/modelgen/palette.py lists them all).
RIDER_LOOK = "ranger"
HORSE_COAT = "bay"


def hud_relays(r):
    """The HUD's movement buttons, passed on to the rider spawned at run time."""
    relay = lambda name, op: comp("ButtonRelay", button=HUD_BUTTONS + name,
                                  onClick=[call(r, op, component="AnimalController")])
    return [relay("PlayerRunButton", "Run"), relay("PlayerWalkButton", "Walk"),
            relay("PlayerJumpButton", "Jump"), relay("MountButton", "Mount"),
            relay("DismountButton", "Dismount")]


def rider():
    r = "/RiderHorse/Rider"
    look = lambda piece: model("rider_%s_%s" % (RIDER_LOOK, piece))
    body = obj("Body", children=[
        part("Torso", look("torso"), "painted", [0, 0, 0]),
        part("Head", look("head"), "painted", [0, 0.6, 0]),
        part("ArmL", look("arm_l"), "painted", [-0.22, 0.5, 0]),
        part("ArmR", look("arm_r"), "painted", [0.22, 0.5, 0]),
        part("LegL", look("leg"), "painted", [-0.1, 0, 0]),
        part("LegR", look("leg"), "painted", [0.1, 0, 0]),
    ], position=[0, 0.95, 0])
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
        comp("Stats", stats=[{"name": "Health", "value": 100, "maxValue": 100,
                              "onValueChanged": [call("scene:/GameManager", "PlayerHealthSliderChange")]}]),
        comp("PlayerController", PathDirectionStartPos=r + "/PathStart"),
        *hud_relays(r),
    ], [body, obj("PathStart", position=[0, 0.05, 0.3]), obj("AI", [comp("AIControl")], active=False)],
        tag="Player", position=[0, 0, 0])


def horse():
    h = "/RiderHorse/Horse"
    coat = lambda piece: model("horse_%s_%s" % (HORSE_COAT, piece))
    legs = [part(n, coat("leg_back" if n[4] == "B" else "leg_front"), "painted", [x, -0.1, z])
            for n, x, z in (("LegFL", -0.2, 0.6), ("LegFR", 0.2, 0.6), ("LegBL", -0.2, -0.6),
                            ("LegBR", 0.2, -0.6))]
    horn = [part("Horn", coat("horn"), "painted", [0, 0.1, 0.04])] if HORSE_COAT == "unicorn" else []
    head = part("Head", coat("head"), "painted", [0, 0.85, 1.15], children=horn)
    neck = part("Neck", coat("neck"), "painted", [0, 0.2, 0.7],
                children=[part("Mane", coat("mane"), "painted", [0, 0, 0])])
    body = obj("Body", children=[
        obj("Legs", children=[head, *legs, part("Torso", coat("torso"), "painted", [0, 0, 0]), neck,
                              part("Tail", coat("tail"), "painted", [0, 0.15, -0.8])],
            position=[0, 1.05, 0]),
        obj("AI", [comp("AIControl")], active=False),
        obj("Saddle", [], [obj("Seat", [comp("MeshRenderer", mesh=model("saddle"), material=material("painted"))])],
            position=[0, 1.38, -0.05]),
        obj("RidingOption", [comp("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[3, 2, 4]),
                             comp("MountTrigger", mountPoint=h + "/Body/Saddle")]),
    ])
    return obj("Horse", [
        comp("Rigidbody", mass=400, freezeRotation=True),
        comp("CapsuleCollider", center=[0, 0.6, 0], radius=0.6, height=2.4, direction="Z"),
        comp("AnimalController", useInput=False, walkSpeed=3.5, runSpeed=9, turnSpeed=400,
             modes=[{"id": 1, "ability": 1, "parameter": "Rear", "duration": 1.5}]),
        comp("Animator", controller="assets/anim/horse_animator.json"),
    ], [body], tag="Animal", position=[2.5, 0, 6])


def character():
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
    return obj("RiderHorse", children=[rider(), horse(), rig])



"""The rider-and-horse character."""
from .content import obj, comp, call, part, material
from .widgets import HUD_BUTTONS


def hud_relays(r):
    """The HUD's movement buttons, passed on to the rider spawned at run time."""
    relay = lambda name, op: comp("ButtonRelay", button=HUD_BUTTONS + name,
                                  onClick=[call(r, op, component="AnimalController")])
    return [relay("PlayerRunButton", "Run"), relay("PlayerWalkButton", "Walk"),
            relay("PlayerJumpButton", "Jump"), relay("MountButton", "Mount"),
            relay("DismountButton", "Dismount")]


def rider():
    r = "/RiderHorse/Rider"
    body = obj("Body", children=[
        part("Torso", "Box", "tunic", [0, 0.15, 0], [0.45, 0.6, 0.28]),
        part("Head", "Sphere", "skin", [0, 0.7, 0], [0.32, 0.32, 0.32]),
        part("ArmL", "Capsule", "tunic", [-0.32, 0.2, 0], [0.13, 0.3, 0.13]),
        part("ArmR", "Capsule", "tunic", [0.32, 0.2, 0], [0.13, 0.3, 0.13]),
        part("LegL", "Capsule", "boots", [-0.12, -0.5, 0], [0.15, 0.4, 0.15]),
        part("LegR", "Capsule", "boots", [0.12, -0.5, 0], [0.15, 0.4, 0.15]),
    ], position=[0, 0.9, 0])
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
    legs = [part(n, "Cylinder", "coat", [x, -0.15, z], [0.18, 0.45, 0.18])
            for n, x, z in (("LegFL", -0.25, 0.75), ("LegFR", 0.25, 0.75), ("LegBL", -0.25, -0.75),
                            ("LegBR", 0.25, -0.75))]
    head = part("Head", "Box", "coat", [0, 1.0, 1.15], [0.32, 0.34, 0.65], children=[
        part("Mane", "Box", "mane", [0, 0.25, -0.3], [0.1, 0.2, 0.5])])
    body = obj("Body", children=[
        obj("Legs", children=[head, *legs,
                              part("Torso", "Box", "coat", [0, 0.5, 0], [0.7, 0.7, 1.8]),
                              part("Neck", "Box", "coat", [0, 0.9, 0.8], [0.3, 0.75, 0.35], [30, 0, 0]),
                              part("Tail", "Capsule", "mane", [0, 0.55, -1.05], [0.1, 0.35, 0.1], [-35, 0, 0])],
            position=[0, 0.6, 0]),
        obj("AI", [comp("AIControl")], active=False),
        obj("Saddle", [], [obj("Seat", [comp("MeshRenderer", mesh="Box", material=material("saddle"))],
                               scale=[0.6, 0.08, 0.6])], position=[0, 1.3, -0.1]),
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



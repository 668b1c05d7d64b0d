"""The gameplay scene: game manager, sounds, camera, light, environment, HUD."""
from . import dressing
from .content import obj, comp, call, part, material, model, CHARACTER, LEVEL_ROW, SETTINGS
from .hud import canvas, tutorial
from .shortcuts import add_shortcuts


def game_manager():
    # The practice level fills both rows of the table until the quest levels take them,
    # so a win moves on to a next level as it will in the full game.
    return obj("GameManager", [
        comp("GameManager", DirectionalLight="/Sun#Light", gameSettings=SETTINGS, audioManager="/AudioManager",
             uiManager="/Canvas#UiManager", tutorialGamePlay="/Tutorial#TutorialGamePlay",
             LevelManager=[LEVEL_ROW, LEVEL_ROW], AllPlayers=[CHARACTER], MainPlayerCamera="/Main Camera",
             StorePageLink="https://stardust-riders.example/store",
             PrivacyPolicyLink="https://stardust-riders.example/privacy",
             MoreGamesLink="https://stardust-riders.example/games"),
        comp("DebuggerObj")])


def audio_manager():
    def sound(name, ext="wav", volume=1.0, loop=False):
        return {"name": name, "clip": ["audio/%s.%s" % (name, ext)], "volume": volume, "pitch": 1, "loop": loop}
    return obj("AudioManager", [comp("AudioManager", sounds=[
        sound("Button", volume=0.8), sound("GameComplete"), sound("LevelFailed"), sound("GameOver"),
        sound("RockBreak"), sound("Music", "ogg", 0.5, True)])])


# Each tree kind: its trunk's collider (radius, height) and its crown's (centre
# height, radius), matching tools/modelgen/nature.py.
TREE_COLLIDERS = {"oak": ((0.3, 3.2), (3.8, 1.9)), "pine": ((0.2, 2.5), (2.9, 1.6)),
                  "birch": ((0.16, 4.0), (4.1, 1.2))}


def tree(name, kind, position, yaw, size):
    (trunk_r, trunk_h), (crown_y, crown_r) = TREE_COLLIDERS[kind]
    trunk = part("Trunk", model("tree_%s_trunk" % kind), "birch_bark" if kind == "birch" else "bark", [0, 0, 0],
                 components=[comp("CapsuleCollider", center=[0, trunk_h / 2, 0], radius=trunk_r, height=trunk_h)])
    crown = part("Crown", model("tree_%s_crown" % kind), "painted", [0, 0, 0],
                 components=[comp("SphereCollider", center=[0, crown_y, 0], radius=crown_r)])
    return obj(name, children=[trunk, crown], position=position, rotation=[0, yaw, 0], scale=[size] * 3)


def environment():
    """The woods round the practice meadow (tools/scenegen/dressing.py places them)."""
    return obj("Environment", children=[tree("Tree%d" % k, kind, [x, y, z], yaw, size)
                                        for k, (kind, x, y, z, yaw, size) in enumerate(dressing.trees())])


def scene():
    return {"objects": [
        game_manager(),
        audio_manager(),
        obj("Main Camera", [comp("Camera", fieldOfView=60, nearClipPlane=0.3, farClipPlane=500),
                            comp("CameraBrain", blendTime=0.5)], tag="MainCamera", position=[0, 3, -7]),
        obj("Sun", [comp("Light", color=[1, 0.96, 0.88, 1], intensity=1.1, shadows=True)], rotation=[50, -30, 0]),
        obj("Lighting", [comp("SceneLighting", fog=True, fogMode="Exponential", fogColor=[0.8, 0.9, 0.97, 1],
                              fogDensity=0.014, skybox=material("sky"), sun="/Sun", ambientIntensity=1)]),
        environment(),
        *[o for o in tutorial() if o["name"] != "TutorialPanel"],
        add_shortcuts(canvas()),
    ]}


def game_settings():
    return {"type": "GameSettings", "fields": {
        "IsLeaderBoardEnableDuringGamePlay": True, "IsLeaderBoardEnableAtLevelComplete": True,
        "IsShowCharacterSelectionBottomFaces": True, "IsTutorialCompletedForTestingOnly": False,
        "IsAllLevelsCompeletedForTestingOnly": False}}



"""The gameplay scene: game manager, sounds, camera, light, environment, HUD."""
from . import dressing, leaderboard_ui, levelkit, roster
from .countdown_ui import ROOT as COUNTDOWN
from .graphics_quality import graphics_settings
from .content import obj, comp, call, material, sound_entry as sound, LEVEL_TABLE, LINKS, SETTINGS
from .hud import canvas, tutorial
from .shortcuts import add_shortcuts


def game_manager():
    return obj("GameManager", [
        comp("GameManager", DirectionalLight="/Sun#Light", gameSettings=SETTINGS, leaderBoard="/LeaderBoard#LeaderBoard",
             audioManager="/AudioManager",
             uiManager="/Canvas#UiManager", tutorialGamePlay="/Tutorial#TutorialGamePlay",
             LevelManager=LEVEL_TABLE, AllPlayers=[roster.template(r) for r in roster.RIDERS], MainPlayerCamera="/Main Camera",
             autoAdController=COUNTDOWN + "#AutoAdController", **LINKS),
        comp("DebuggerObj")])


def audio_manager():
    # The outcome stings hold the music down while they play.
    return obj("AudioManager", [comp("AudioManager", sounds=[
        sound("Button", volume=0.8), sound("GameComplete", duck=0.75), sound("LevelFailed", duck=0.75),
        sound("GameOver", duck=0.75), sound("RockBreak"), sound("Music", 0.5, True, "GameplayMusic.ogg"),
        sound("PanelPop", 0.6), sound("TypeTick", 0.5), sound("Alarm", 0.9), sound("Jump", 0.8),
        sound("Land", 0.9), sound("CoinLand", 0.8)])])


def environment():
    """The woods on the hills round every level's field (tools/scenegen/dressing.py
    places them)."""
    return levelkit.trees("Environment", dressing.trees(inside=False))


def scene():
    return {"objects": [
        # The audio manager first: the level the game manager builds as it is created
        # starts its sounds at once, under the stored sound setting.
        audio_manager(),
        game_manager(),
        obj("Main Camera", [comp("Camera", fieldOfView=60, nearClipPlane=0.3, farClipPlane=500),
                            comp("CameraBrain", blendTime=0.5)], tag="MainCamera", position=[0, 3, -7]),
        obj("Sun", [comp("Light", color=[1, 0.96, 0.88, 1], intensity=1.1, shadows=True)], rotation=[50, -30, 0]),
        obj("Lighting", [comp("SceneLighting", fog=True, fogMode="Exponential", fogColor=[0.8, 0.9, 0.97, 1],
                              fogDensity=0.014, skybox=material("sky"), sun="/Sun", ambientIntensity=1)]),
        environment(),
        *[o for o in tutorial() if o["name"] != "TutorialPanel"],
        add_shortcuts(canvas()),
        graphics_settings(),
        leaderboard_ui.board(),
    ]}


def game_settings():
    return {"type": "GameSettings", "fields": {
        "IsLeaderBoardEnableDuringGamePlay": True, "IsLeaderBoardEnableAtLevelComplete": True,
        "IsShowCharacterSelectionBottomFaces": True, "IsTutorialCompletedForTestingOnly": False,
        "IsAllLevelsCompeletedForTestingOnly": False}}



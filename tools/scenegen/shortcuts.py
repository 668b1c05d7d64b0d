"""The keyboard's and gamepad's shortcuts for the HUD's buttons.

Each row names a button by its path under the canvas, when its keys press it and the
keys. A key taps the button as a finger would, so the game hears a click either way.
Escape and the gamepad's B close what is open on top; P, Escape and Start pause; when
one key sits on several buttons on screen, the one drawn on top wins.
"""
from .content import comp

RUN_KEYS = ["left shift", "right shift", "gamepad right shoulder", "gamepad right trigger"]
CONFIRM = ["return", "keypad enter", "gamepad a"]
BACK = ["escape", "gamepad b"]
QUEST_ACTIONS = ("PickButton", "RideButton", "FlyButton", "DoorOpenButton", "RockPathButton")
# The net level's laser and hand work while held.
HELD_ACTIONS = ("LaserButton", "HandButton")

SHORTCUTS = [
    # The play screen.
    ("GamePlayPanel/PlayerRunButton", "Hold", RUN_KEYS),
    ("GamePlayPanel/PlayerWalkButton", "Release", RUN_KEYS),
    ("GamePlayPanel/PlayerJumpButton", "Press", ["space", "gamepad a"]),
    ("GamePlayPanel/AttackButton", "Press", ["f", "gamepad x"]),
    ("GamePlayPanel/MountButton", "Press", ["e", "gamepad y"]),
    ("GamePlayPanel/DismountButton", "Press", ["e", "gamepad y"]),
    ("GamePlayPanel/PathOnButton", "Press", ["g", "gamepad back"]),
    ("GamePlayPanel/PathOffButton", "Press", ["g", "gamepad back"]),
    ("GamePlayPanel/PauseButton", "Press", ["p", "escape", "gamepad start"]),
    ("GamePlayPanel/SettingsButton", "Press", ["o"]),
    *[("GamePlayPanel/" + name, "Press", ["q", "gamepad left shoulder"]) for name in QUEST_ACTIONS],
    *[("GamePlayPanel/" + name, "Grip", ["q", "gamepad left shoulder"]) for name in HELD_ACTIONS],
    # The panels over it.
    ("LevelDescriptionPanel/PlayButton", "Press", CONFIRM + ["space", "gamepad start"]),
    ("SkipCutSceneButton", "Press", ["escape", "return", "gamepad b", "gamepad start"]),
    ("SettingsPanel/BackButton", "Press", BACK + ["o"]),
    ("PausePanel/ResumeButton", "Press", BACK + ["p", "gamepad start"]),
    ("PausePanel/RestartButton", "Press", ["r", "gamepad x"]),
    ("PausePanel/HomeButton", "Press", ["h", "gamepad y"]),
    ("LevelCompletePanel/NextButton", "Press", CONFIRM + ["space"]),
    ("LevelCompletePanel/HomeButton", "Press", ["h", "gamepad y"]),
    ("LevelCompletePanel/LeaderBoardButton", "Press", ["l", "gamepad x"]),
    ("LeaderBoardLevelCompletePanel/CloseButton", "Press", BACK + ["l"]),
    ("LevelFailedPanel/RestartButton", "Press", CONFIRM + ["space", "r"]),
    ("LevelFailedPanel/HomeButton", "Press", ["h", "gamepad y"]),
    ("RespawnPanel/RespawnButton", "Press", CONFIRM),
    ("RateUsPanel/RateButton", "Press", CONFIRM),
    ("RateUsPanel/CloseButton", "Press", BACK),
]


def find(root, path):
    o = root
    for name in path.split("/"):
        found = [c for c in o.get("children", ()) if c["name"] == name]
        if len(found) != 1:
            raise KeyError("the HUD has no single %s under %s" % (name, o["name"]))
        o = found[0]
    return o


def add_shortcuts(canvas):
    """Puts a KeyShortcut on each button of the table, under the canvas object."""
    for path, trigger, keys in SHORTCUTS:
        find(canvas, path)["components"].append(comp("KeyShortcut", keys=keys, trigger=trigger))
    return canvas

#!/usr/bin/env python3
"""Writes the gameplay scene and the content it places.

    python3 tools/make_gameplay_scene.py [CONTENT_DIR]

Writes, under CONTENT_DIR (default: the repository's content/):
  scenes/gameplay.json                   the gameplay scene: game manager, sounds,
                                         camera, light, the HUD on a 1920x1080 canvas
  templates/character_rider_horse.json   the rider-and-horse character
  templates/levels/practice_level.json   the practice level
  assets/levels/practice.json            its row of the level table
  assets/game_settings.json              the feature switches
  assets/gameplay/*.json                 the materials of the parts

The HUD is laid out for a landscape phone: anchors hold each control to its corner,
so other aspect ratios keep the controls at the edges. Every button sends its command
to GameManager.ButtonsClicked through its own onClick binding; a button whose action
belongs to the rider or to a level (jump, mount, the quest actions) plays the button
feedback directly instead, since the command handler knows no such command.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

CHARACTER = "templates/character_rider_horse.json"
LEVEL = "templates/levels/practice_level.json"
LEVEL_ROW = "assets/levels/practice.json"
SETTINGS = "assets/game_settings.json"


# --- Objects -------------------------------------------------------------------------

def obj(name, components=(), children=(), **pose):
    o = {"name": name}
    for key in ("tag", "active", "position", "rotation", "scale"):
        if key in pose:
            o[key] = pose[key]
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def call(target, op, arg=None, component=None):
    b = {"target": target, "op": op}
    if component:
        b["component"] = component
    if arg is not None:
        b["arg"] = arg
    return b


def material(name):
    return "assets/gameplay/%s.json" % name


def part(name, mesh, mat, position, scale, rotation=None, children=()):
    """A visible piece: its mesh sits on a child, so the part's own scale stays 1 and
    the animator's motions of the part move its children undistorted."""
    pose = {"position": position}
    if rotation:
        pose["rotation"] = rotation
    shape = obj("Mesh", [comp("MeshRenderer", mesh=mesh, material=material(mat))], scale=scale)
    return obj(name, children=[shape, *children], **pose)


# --- The HUD -------------------------------------------------------------------------

GAME = "/GameManager"
CANVAS = "/Canvas"
HUD_BUTTONS = "scene:" + CANVAS + "/GamePlayPanel/"

WHITE = [1, 1, 1, 1]
PANEL = [0.06, 0.09, 0.2, 0.88]
BUTTON = [0.98, 0.74, 0.2, 1]
BUTTON_DARK = [0.2, 0.42, 0.78, 0.95]


def rect(anchor, position, size, pivot=None):
    """A rectangle anchored to one point of its parent ([0,0] lower left)."""
    return comp("RectTransform", anchorMin=anchor, anchorMax=anchor, pivot=pivot or [0.5, 0.5],
                anchoredPosition=position, sizeDelta=size)


def stretch(margin=0):
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                anchoredPosition=[0, 0], sizeDelta=[-2 * margin, -2 * margin])


def image(color, touchable=True):
    fields = {"color": color}
    if not touchable:
        fields["raycastTarget"] = False
    return comp("Image", **fields)


def label(name, text, size=40, anchor=None, position=(0, 0), box=(600, 80), align="MiddleCenter",
          bold=False, extra=(), **pose):
    r = stretch() if anchor is None else rect(anchor, list(position), list(box))
    t = comp("Text", text=text, fontSize=size, color=WHITE, alignment=align,
             fontStyle="Bold" if bold else "Normal", raycastTarget=False)
    return obj(name, [r, t, *extra], **pose)


def button(path, command, caption, anchor, position, size=(220, 110), color=BUTTON, children=(),
           **pose):
    """A button at `path` (its parent's path plus its name) sending `command`, or with
    `command` None only the button sound and vibration."""
    name = path.rsplit("/", 1)[1]
    clicked = ([call(GAME, "ButtonsClicked", command)] if command is not None
               else [call(GAME, "PlaySound", "Button"), call(GAME, "PlayVibration")])
    parts = [rect(anchor, list(position), list(size)), image(color),
             comp("Button", targetGraphic=path + "#Image", onClick=clicked)]
    kids = [label("Label", caption, size=34, bold=True)] + list(children)
    return obj(name, parts, kids, **pose)


def hand_gesture():
    """The pointing hand the tutorial shows on a control (the control's child 1)."""
    return obj("Hand", [rect([0.5, 0], [60, -50], [90, 90]), image([1, 0.9, 0.75, 1], False)],
               active=False)


def panel(name, children, color=PANEL, box=None, active=False, extra=()):
    r = stretch() if box is None else rect([0.5, 0.5], [0, 0], box)
    return obj(name, [r, image(color), *extra], children, active=active)


def play_screen():
    p = CANVAS + "/GamePlayPanel"
    top = p + "/TopBar"
    cash = top + "/CashCounter"
    bar = top + "/LevelBar"
    joystick = p + "/Joystick"
    top_bar = obj("TopBar", [comp("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1],
                                  anchoredPosition=[0, -20], sizeDelta=[-40, 120])], [
        obj("CashCounter", [rect([1, 0.5], [-180, 0], [300, 100]), image(PANEL, False)], [
            obj("Coin", [rect([0, 0.5], [50, 0], [70, 70]), image(BUTTON, False)]),
            label("CashText", "0", size=48, bold=True, anchor=[0.5, 0.5], position=(35, 0), box=(200, 90),
                  align="MiddleRight"),
            obj("CashTarget", [rect([0, 0.5], [50, 0], [10, 10])]),
        ]),
        label("LevelText", "Level : 1", size=44, bold=True, anchor=[0, 0.5], position=(170, 0),
              box=(300, 90), align="MiddleLeft"),
        obj("LevelBar", [rect([0.5, 0.5], [0, 0], [640, 36]), image([0, 0, 0, 0.5]),
                         comp("Slider", minValue=0, maxValue=1, value=0, fillRect=bar + "/Fill#RectTransform")], [
            obj("Fill", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5],
                              anchoredPosition=[0, 0], sizeDelta=[0, 0]), image([0.4, 0.9, 0.4, 1], False)]),
            label("NextLevelText", "2", size=36, bold=True, anchor=[1, 0.5], position=(50, 0), box=(80, 60)),
        ]),
    ])
    controls = [
        obj("Joystick", [rect([0, 0], [260, 260], [320, 320]), image([1, 1, 1, 0.25]),
                         comp("Joystick", background=joystick + "#RectTransform",
                              handle=joystick + "/Handle#RectTransform", handleRange=1, deadZone=0.1)], [
            obj("Handle", [rect([0.5, 0.5], [0, 0], [140, 140]), image([1, 1, 1, 0.7], False)])]),
        button(p + "/PlayerWalkButton", "PlayerWalk", "WALK", [1, 0], [-420, 130], active=False),
        button(p + "/PlayerRunButton", "PlayerRun", "RUN", [1, 0], [-420, 130]),
        button(p + "/PlayerJumpButton", None, "JUMP", [1, 0], [-170, 130]),
        button(p + "/AttackButton", "PlayerAttack", "ACT", [1, 0], [-170, 280]),
        button(p + "/PathOnButton", "PathOn", "PATH ON", [1, 1], [-170, -220], color=BUTTON_DARK),
        button(p + "/PathOffButton", "PathOff", "PATH OFF", [1, 1], [-170, -220], color=BUTTON_DARK,
               active=False),
        button(p + "/PauseButton", "GamePause", "II", [0, 1], [90, -220], size=(120, 110)),
        button(p + "/SettingsButton", "Settings", "SET", [0, 1], [230, -220], size=(120, 110)),
        button(p + "/MountButton", None, "MOUNT", [1, 0], [-420, 280], active=False),
        button(p + "/DismountButton", None, "GET OFF", [1, 0], [-420, 280], active=False),
    ]
    # The quest levels' own actions: hidden until a level shows them. Their levels hook
    # the handlers; only the stream level's rock path is a command of its own.
    for name, command, caption in (("PickButton", None, "PICK"), ("LaserButton", None, "LASER"),
                                   ("RideButton", None, "RIDE"), ("HandButton", None, "HAND"),
                                   ("FlyButton", None, "FLY"), ("DoorOpenButton", None, "OPEN"),
                                   ("RockPathButton", "CreatAutoPathOnRocks", "ROCKS")):
        controls.append(button(p + "/" + name, command, caption, [1, 0], [-670, 130],
                               active=False))
    # The drag area for looking around lies under the controls, which take their own taps.
    look = obj("CameraMovePanel", [
        comp("RectTransform", anchorMin=[0.5, 0.3], anchorMax=[1, 0.8], pivot=[0.5, 0.5],
             anchoredPosition=[0, 0], sizeDelta=[0, 0]), image([1, 1, 1, 0]),
        comp("EventTrigger", triggers=[{"eventID": "PointerDown", "callback": [
            call("/Tutorial", "ButtonsClicked", "CameraRotate", "TutorialGamePlay")]}])])
    return obj("GamePlayPanel", [stretch()], [look, top_bar, *controls], active=False)


def toggle(path, op):
    name = path.rsplit("/", 1)[1]
    return obj(name, [rect([0.5, 0.5], [200, 0], [90, 90]), image([1, 1, 1, 0.9]),
                      comp("Toggle", isOn=True, graphic=path + "/Check#Image",
                           onValueChanged=[call(GAME, op)])], [
        obj("Check", [rect([0.5, 0.5], [0, 0], [60, 60]), image([0.2, 0.7, 0.3, 1], False)])])


def settings_panel():
    p = CANVAS + "/SettingsPanel"
    rows = []
    for i, (name, op, caption) in enumerate((("Music", "SetMusic", "MUSIC"), ("Sound", "SetSound", "SOUND"),
                                             ("Vibration", "SetVibration", "VIBRATION"))):
        row = p + "/" + name + "Row"
        rows.append(obj(name + "Row", [rect([0.5, 0.5], [0, 150 - 130 * i], [700, 110])], [
            label("Label", caption, size=44, anchor=[0.5, 0.5], position=(-120, 0), box=(420, 100),
                  align="MiddleLeft"),
            toggle(row + "/" + name + "Toggle", op)]))
    rows.append(button(p + "/BackButton", "BackFromSettings", "BACK", [0.5, 0], [0, 110]))
    rows.append(button(p + "/PrivacyButton", "PrivacyPolicy", "PRIVACY", [0, 0], [180, 110],
                       color=BUTTON_DARK))
    rows.append(button(p + "/RateButton", "RateUs", "RATE US", [1, 0], [-180, 110], color=BUTTON_DARK))
    return panel("SettingsPanel", [label("Title", "SETTINGS", size=64, bold=True, anchor=[0.5, 1],
                                         position=(0, -80), box=(800, 100)), *rows], box=[1100, 760])


def pause_panel():
    p = CANVAS + "/PausePanel"
    return panel("PausePanel", [
        label("Title", "PAUSED", size=72, bold=True, anchor=[0.5, 0.5], position=(0, 260), box=(800, 120)),
        button(p + "/ResumeButton", "Resume", "RESUME", [0.5, 0.5], [0, 80], size=(420, 120)),
        button(p + "/RestartButton", "Restart", "RESTART", [0.5, 0.5], [0, -70], size=(420, 120)),
        button(p + "/HomeButton", "Home", "HOME", [0.5, 0.5], [0, -220], size=(420, 120), color=BUTTON_DARK),
    ])


def description_panel():
    p = CANVAS + "/LevelDescriptionPanel"
    play = button(p + "/PlayButton", "LevelDescriptionPlay", "PLAY", [0.5, 0], [0, 150], size=(420, 130))
    # PLAY also opens the tutorial for a new player (it does nothing once completed).
    # The tutorial's own play command shows the play screen its controls live on.
    play["components"][2]["fields"]["onClick"] += [
        call("/Tutorial", "Initialize", 0, "TutorialGamePlay"),
        call("/Tutorial", "ButtonsClicked", "LevelDescriptionPlay", "TutorialGamePlay")]
    return panel("LevelDescriptionPanel", [
        label("Title", "YOUR QUEST", size=64, bold=True, anchor=[0.5, 1], position=(0, -110), box=(900, 100)),
        label("LevelDescriptionText", "", size=46, anchor=[0.5, 0.5], position=(0, 40), box=(1300, 420),
              extra=[]),
        play,
    ])


def cash_group(path, target):
    """The cash-fly group of the complete screen: six pieces that burst out of the
    reward label and fly to the cash counter."""
    pieces = [obj("Cash%d" % i, [rect([0.5, 0.5], [(i % 3 - 1) * 110, (i // 3) * 100 - 50], [70, 70]),
                                 image(BUTTON, False)]) for i in range(6)]
    return obj("CashCollection", [stretch(), comp("AudioSource", playOnAwake=False),
                                  comp("CashCollectionControll", TargetPosition=target,
                                       StartingPosition=CANVAS + "/LevelCompletePanel/RewardText")],
               pieces, active=False)


def complete_panel():
    p = CANVAS + "/LevelCompletePanel"
    group = p + "/CashCollection"
    # The pieces fly once the panel has settled.
    show_cash = [comp("CustomActions", DelayTime=0.6, OnCustomEvent=[call(group, "SetActive", True)]),
                 comp("LifeCycleActions", ShowLifeCycleEvents=[False, False, True, False],
                      OnEnableEvent=[call(p, "InvokeCustomEvent", component="CustomActions")])]
    return panel("LevelCompletePanel", [
        label("Title", "LEVEL COMPLETE!", size=80, bold=True, anchor=[0.5, 1], position=(0, -140),
              box=(1200, 130)),
        label("RewardText", "0", size=72, bold=True, anchor=[0.5, 0.5], position=(0, 60), box=(500, 110)),
        cash_group(group, CANVAS + "/GamePlayPanel/TopBar/CashCounter/CashTarget"),
        button(p + "/NextButton", "Next", "NEXT", [0.5, 0], [200, 170], size=(360, 130),
               children=[hand_gesture()]),
        button(p + "/HomeButton", "Home", "HOME", [0.5, 0], [-200, 170], size=(360, 130), color=BUTTON_DARK,
               children=[hand_gesture()]),
        button(p + "/LeaderBoardButton", None, "RANKS", [1, 0], [-180, 170], active=False),
    ], extra=show_cash)


def failed_panel():
    p = CANVAS + "/LevelFailedPanel"
    return panel("LevelFailedPanel", [
        label("Title", "LEVEL FAILED", size=80, bold=True, anchor=[0.5, 0.5], position=(0, 200), box=(1200, 130)),
        button(p + "/RestartButton", "Restart", "RESTART", [0.5, 0.5], [200, -120], size=(360, 130)),
        button(p + "/HomeButton", "Home", "HOME", [0.5, 0.5], [-200, -120], size=(360, 130), color=BUTTON_DARK),
    ])


def respawn_panel():
    p = CANVAS + "/RespawnPanel"
    return panel("RespawnPanel", [
        label("Title", "RIDE AGAIN?", size=72, bold=True, anchor=[0.5, 0.5], position=(0, 200), box=(1000, 120)),
        button(p + "/RespawnButton", "RespawnPlayer", "RESPAWN", [0.5, 0.5], [200, -120], size=(360, 130)),
        button(p + "/GiveUpButton", "Restart", "GIVE UP", [0.5, 0.5], [-200, -120], size=(360, 130),
               color=BUTTON_DARK),
    ])


def rate_panel():
    p = CANVAS + "/RateUsPanel"
    return panel("RateUsPanel", [
        label("Title", "ENJOYING THE RIDE?", size=64, bold=True, anchor=[0.5, 1], position=(0, -100),
              box=(1000, 110)),
        button(p + "/RateButton", "RateOnStore", "RATE", [0.5, 0], [180, 110], size=(300, 120)),
        button(p + "/CloseButton", "CloseRateUsPanel", "LATER", [0.5, 0], [-180, 110], size=(300, 120),
               color=BUTTON_DARK),
    ], box=[1000, 600])


def story_panel():
    text = CANVAS + "/CutSceneStoryPanel/CutSceneStoryText"
    return obj("CutSceneStoryPanel", [
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, 40],
             sizeDelta=[-300, 220]), image([0, 0, 0, 0.6], False)], [
        label("CutSceneStoryText", "", size=44, extra=[comp("TypeText", paragraph=text + "#Text")])],
        active=False)


def prompt_banner():
    """Shown with its pivot at world y 0 (the screen's bottom edge), hidden at -500."""
    return obj("PromptMessage", [
        comp("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0],
             anchoredPosition=[0, -500], sizeDelta=[1300, 130])], [
        obj("Background", [stretch(), image([0.1, 0.1, 0.25, 0.9], False)]),
        label("PromptText", "", size=46, bold=True)], active=False)


def tutorial():
    t = "/Tutorial"
    p = CANVAS + "/GamePlayPanel"
    instructions = ["Drag the stick to walk to the horse.", "Tap PATH ON to see the way.",
                    "Tap RUN to go faster.", "Tap JUMP to leap.", "Tap ACT to use your magic.",
                    "Drag on the screen to look around."]
    fields = dict(
        gameSettings=SETTINGS, TutorialPanel=CANVAS + "/TutorialPanel", TutorialTriggers="/TutorialTriggers",
        PauseButton=p + "/PauseButton", PlayerWalkButton=p + "/PlayerWalkButton",
        PlayerRunButton=p + "/PlayerRunButton", PathOnButton=p + "/PathOnButton",
        PathOffButton=p + "/PathOffButton", JumpButton=p + "/PlayerJumpButton",
        AttackButton=p + "/AttackButton", SettingsButton=p + "/SettingsButton",
        JoysticMovePanel=p + "/Joystick", CameraMovePanel=p + "/CameraMovePanel",
        StepsDescriptionPanel=CANVAS + "/TutorialPanel/StepsDescriptionPanel",
        StepsDescriptionText=CANVAS + "/TutorialPanel/StepsDescriptionPanel/StepsDescriptionText#Text",
        StepsInstruciton=instructions)
    manager = obj("Tutorial", [comp("TutorialGamePlay", **fields)])
    hud = obj("TutorialPanel", [stretch()], [
        obj("StepsDescriptionPanel", [rect([0.5, 1], [0, -300], [1100, 140]), image(PANEL, False)], [
            label("StepsDescriptionText", instructions[0], size=44)], active=False)], active=False)
    zones = obj("TutorialTriggers", children=[
        obj("Step%dZone" % step, [comp("BoxCollider", isTrigger=True, size=[6, 3, 2]),
                                  comp("ColliderActions", ObservedTag="Player", ShowCallBackEvents=[True, False, False],
                                       OnTriggerEnterEvent=[call(t, "ActivateStep", step, "TutorialGamePlay"),
                                                            call("/TutorialTriggers/Step%dZone" % step, "SetActive", False)])],
            position=[0, 1.5, z]) for step, z in ((1, 4), (2, 9))], active=False)
    return manager, hud, zones


def canvas():
    p = CANVAS
    play = p + "/GamePlayPanel"
    top = play + "/TopBar"
    done = p + "/LevelCompletePanel"
    settings = p + "/SettingsPanel"
    ui = comp("UiManager",
              Environment="/Environment", CMBrain="/Main Camera#Camera",
              gamePlay=dict(
                  GamePlaypanel=play, SettingsPanel=settings, FadePanel=p + "/FadePanel",
                  DangerPanel=p + "/DangerPanel", confetti=p + "/Confetti",
                  cashTargetPositon=top + "/CashCounter/CashTarget",
                  textCurrentLevel=top + "/LevelText#Text", textNextLevel=top + "/LevelBar/NextLevelText#Text",
                  textCash=top + "/CashCounter/CashText#Text", levelBar=top + "/LevelBar#Slider",
                  Joystick=play + "/Joystick", PlayerWalkButton=play + "/PlayerWalkButton",
                  PlayerRunButton=play + "/PlayerRunButton", PlayerJumpButton=play + "/PlayerJumpButton",
                  PathOnButton=play + "/PathOnButton", PathOffButton=play + "/PathOffButton",
                  PlayButton=p + "/LevelDescriptionPanel/PlayButton", MountButton=play + "/MountButton",
                  DismountButton=play + "/DismountButton#Button", PickButton=play + "/PickButton",
                  LaserButton=play + "/LaserButton", RideButton=play + "/RideButton",
                  HandButton=play + "/HandButton", FlyButton=play + "/FlyButton",
                  DoorOpenButton=play + "/DoorOpenButton", SkipCutSceneButton=p + "/SkipCutSceneButton",
                  RockPathButton=play + "/RockPathButton"),
              levelPaused=dict(PausedPanel=p + "/PausePanel"),
              levelComplete=dict(panel=done, CashCollectionControll=done + "/CashCollection",
                                 textCash=done + "/RewardText#Text", NextButton=done + "/NextButton",
                                 HomeButton=done + "/HomeButton",
                                 LeaderBoardLevelCompletedButton=done + "/LeaderBoardButton"),
              levelFailed=dict(panel=p + "/LevelFailedPanel"),
              LevelDescriptionPanel=p + "/LevelDescriptionPanel",
              LevelDescriptionText=p + "/LevelDescriptionPanel/LevelDescriptionText#Text",
              RespawnPanel=p + "/RespawnPanel", RespawnGiveUpButton=p + "/RespawnPanel/GiveUpButton",
              music=settings + "/MusicRow/MusicToggle#Toggle", sound=settings + "/SoundRow/SoundToggle#Toggle",
              vibration=settings + "/VibrationRow/VibrationToggle#Toggle",
              CutSceneStoryPanel=p + "/CutSceneStoryPanel",
              CutSceneStoryText=p + "/CutSceneStoryPanel/CutSceneStoryText#Text",
              PromptMessage=p + "/PromptMessage", RateUsPanel=p + "/RateUsPanel")
    fade = p + "/FadePanel"
    # The fade shows for a moment whenever it is switched on, then clears itself.
    fade_panel = obj("FadePanel", [stretch(), image([0, 0, 0, 0.85], False),
                                   comp("CustomActions", DelayTime=0.5, OnCustomEvent=[call(fade, "SetActive", False)]),
                                   comp("LifeCycleActions", ShowLifeCycleEvents=[False, False, True, False],
                                        OnEnableEvent=[call(fade, "InvokeCustomEvent", component="CustomActions")])],
                     active=False)
    _, tutorial_panel, _ = tutorial()
    children = [
        play_screen(), tutorial_panel, description_panel(), settings_panel(), pause_panel(), complete_panel(),
        failed_panel(), respawn_panel(), rate_panel(), story_panel(),
        button(p + "/SkipCutSceneButton", "SkipCutScene", "SKIP", [1, 1], [-170, -90], size=(220, 100),
               active=False),
        prompt_banner(),
        obj("DangerPanel", [stretch(), image([0.8, 0.1, 0.1, 0.25], False)], active=False),
        obj("Confetti", [stretch()], [obj("Piece%d" % i, [rect([0.5, 1], [(i - 3) * 230, -120 - (i % 2) * 90],
                                                               [40, 40]), image(c, False)])
                                      for i, c in enumerate([[1, 0.3, 0.4, 1], [0.3, 0.8, 1, 1], [1, 0.9, 0.2, 1],
                                                             [0.5, 1, 0.4, 1], [0.9, 0.4, 1, 1], [1, 0.6, 0.2, 1],
                                                             [0.4, 0.6, 1, 1]])], active=False),
        fade_panel,
    ]
    return obj("Canvas", [comp("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=1), ui], children)


# --- The scene -----------------------------------------------------------------------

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


def environment():
    trees = []
    for i, (x, z) in enumerate(((-14, 6), (-18, 20), (15, 10), (19, 26), (-9, 34), (11, 38))):
        trees.append(obj("Tree%d" % i, children=[
            part("Trunk", "Cylinder", "bark", [0, 1.5, 0], [0.5, 1.5, 0.5]),
            part("Crown", "Sphere", "leaves", [0, 3.8, 0], [3, 3, 3])], position=[x, 0, z]))
    return obj("Environment", children=trees)


def scene():
    return {"objects": [
        game_manager(),
        audio_manager(),
        obj("Main Camera", [comp("Camera", fieldOfView=60, nearClipPlane=0.3, farClipPlane=500),
                            comp("CameraBrain", blendTime=0.5)], tag="MainCamera", position=[0, 3, -7]),
        obj("Sun", [comp("Light", color=[1, 0.96, 0.88, 1], intensity=1.1, shadows=True)], rotation=[50, -30, 0]),
        obj("Lighting", [comp("SceneLighting", fog=True, fogMode="Exponential", fogColor=[0.78, 0.86, 0.95, 1],
                              fogDensity=0.012, skybox=material("sky"), sun="/Sun", ambientIntensity=1)]),
        environment(),
        *[o for o in tutorial() if o["name"] != "TutorialPanel"],
        canvas(),
    ]}


# --- The character -------------------------------------------------------------------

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
        comp("AnimalController", isRider=True, useInput=True, walkSpeed=2, runSpeed=4.5,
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
        comp("AnimalController", useInput=False, walkSpeed=3, runSpeed=8,
             modes=[{"id": 1, "ability": 1, "parameter": "Rear", "duration": 1.5}]),
        comp("Animator", controller="assets/anim/horse_animator.json"),
    ], [body], tag="Animal", position=[2.5, 0, 6])


def character():
    rig = obj("ThirdPersonRig", [comp("OrbitRig", follow="/RiderHorse/Rider", lookAtOffset=[0, 1.5, 0], radius=7,
                                      pitch=20, lens={"fieldOfView": 60, "farClipPlane": 500})])
    return obj("RiderHorse", children=[rider(), horse(), rig])


# --- The practice level --------------------------------------------------------------

L = "/PracticeLevel"
CUTS = L + "/CutScenes"


def zone(name, position, size, outcome, mat):
    path = L + "/" + name
    # The rider on foot, or the horse carrying the rider, ends the level here.
    enter = lambda tag: comp("ColliderActions", ObservedTag=tag, ShowCallBackEvents=[True, False, False],
                             OnTriggerEnterEvent=[call(L, outcome, component="PracticeLevelManager"),
                                                  call(path, "SetActive", False)])
    return obj(name, [
        comp("BoxCollider", isTrigger=True, size=size), enter("Player"), enter("Animal")],
        [obj("Marker", [comp("MeshRenderer", mesh="Cylinder", material=material(mat))], position=[0, -0.95, 0],
             scale=[size[0], 0.05, size[2]])], position=position)


def cut_scene(name, flag, story, camera_keys, end):
    """A cut scene: its own camera flies along its keys while the story lines appear."""
    path = CUTS + "/" + name
    # Each line gets the time it takes to type (one character per 0.025 s) and a moment
    # to be read: a line arriving while another is still typing would mix the two.
    markers, at = [], 0.3
    for line in story:
        markers.append({"time": round(at, 2),
                        "onReached": [call(path, "SetCutSceneStoryText", component="CutSceneController")]})
        at += len(line) * 0.025 + 1.0
    end = max(end, round(at, 2))
    markers.append({"time": end, "onReached": [call(path, "DestroyCutScene", component="CutSceneController")]})
    keys = [{"time": t, "position": p, "rotation": r} for t, p, r in camera_keys]
    return obj(name, [
        comp("CutSceneController", **{flag: True}, CutSceneStory=story),
        comp("Timeline", tracks=[{"target": path + "/CutSceneCamera", "keys": keys}], markers=markers,
             duration=end + 0.5)],
        [obj("CutSceneCamera", [comp("Camera", fieldOfView=50, farClipPlane=500)], position=camera_keys[0][1])],
        active=False)


def level():
    ground = [[-40, 0, -20], [-40, 0, 60], [40, 0, 60], [40, 0, -20]]
    path = L + "/Destination/PathLine"
    cuts = [
        cut_scene("StartUpCutScene", "IsStartUpCutScene",
                  ["Far beyond the hills, a <b>meadow</b> glows under the stars.",
                   "Ride with your horse and <color=#ffcc00>find it</color>!"],
                  [(0, [0, 12, -14], [30, 0, 0]), (3, [0, 6, 30], [20, 180, 0])], 3.0),
        cut_scene("LevelCompleteCutScene", "IsLevelCompleteCutScene",
                  ["The meadow shines: <b>you made it</b>!"],
                  [(0, [6, 4, 24], [15, -60, 0]), (2, [-6, 4, 24], [15, 60, 0])], 2.0),
        cut_scene("LevelFailedCutScene", "IsLevelFailedCutScene",
                  ["The dark hollow swallowed the path..."],
                  [(0, [-14, 6, 0], [35, 60, 0]), (2, [-14, 3, 8], [20, 120, 0])], 2.0),
    ]
    return obj("PracticeLevel", [
        comp("NavMeshSurface", settings={"agentRadius": 0.4, "cellSize": 0.3}),
        comp("DebuggerObj"),
        comp("PracticeLevelManager", PlayerPos=L + "/PlayerPos", HorsePos=L + "/HorsePos",
             DestinationTarget=L + "/Destination"),
    ], [
        obj("Ground", [comp("MeshCollider", vertices=ground, triangles=[0, 1, 2, 0, 2, 3])], [
            obj("Grass", [comp("MeshRenderer", mesh="Plane", material=material("ground"))], position=[0, 0, 20],
                scale=[8, 1, 8])]),
        obj("PlayerPos", position=[0, 0, 0]),
        obj("HorsePos", position=[2.5, 0, 6]),
        obj("Rock", [comp("BoxCollider", size=[3, 2, 2])], [
            obj("Mesh", [comp("MeshRenderer", mesh="Box", material=material("rock"))], scale=[3, 2, 2])],
            position=[-3, 1, 16], rotation=[0, 30, 0]),
        obj("Destination", [comp("PathDrawScript", PathHeightOffset=0.05)], [
            obj("PathLine", [comp("LineRenderer", startWidth=0.6, endWidth=0.6, textureMode="Tile",
                                  material=material("path")),
                             comp("MovePathTexture", scrollSpeed=-0.5, rend=path + "#LineRenderer")], active=False)],
            position=[0, 0, 30]),
        zone("MeadowZone", [0, 1, 30], [8, 2, 4], "LevelComplete", "meadow"),
        zone("HollowZone", [-15, 1, 8], [4, 2, 4], "LevelFail", "hollow"),
        obj("CutScenes", [comp("CutSceneManager", AllCutScenes=[CUTS + "/" + c["name"] for c in cuts])], cuts),
    ])


def level_row():
    return {"type": "LevelManager", "fields": {
        "IsCutSceneEnableAtStartUp": True, "IsCutSceneEnableAtLevelComplete": True, "levelPreb": LEVEL,
        "totalTarget": 1,
        "LevelDescription": "Ride with your horse to the <b>glowing meadow</b>. "
                            "Tap <color=#ffcc00>PATH ON</color> if you lose the way, "
                            "and keep away from the dark hollow!"}}


def game_settings():
    return {"type": "GameSettings", "fields": {
        "IsLeaderBoardEnableDuringGamePlay": True, "IsLeaderBoardEnableAtLevelComplete": True,
        "IsShowCharacterSelectionBottomFaces": True, "IsTutorialCompletedForTestingOnly": False,
        "IsAllLevelsCompeletedForTestingOnly": False}}


MATERIALS = {
    "ground": {"color": [0.38, 0.62, 0.3, 1]},
    "rock": {"color": [0.5, 0.5, 0.55, 1]},
    "bark": {"color": [0.42, 0.28, 0.16, 1]},
    "leaves": {"color": [0.22, 0.5, 0.25, 1]},
    "coat": {"color": [0.55, 0.36, 0.22, 1]},
    "mane": {"color": [0.2, 0.14, 0.1, 1]},
    "saddle": {"color": [0.6, 0.12, 0.1, 1]},
    "tunic": {"color": [0.2, 0.35, 0.75, 1]},
    "boots": {"color": [0.25, 0.2, 0.18, 1]},
    "skin": {"color": [0.95, 0.78, 0.62, 1]},
    "meadow": {"shader": "Transparent", "color": [1, 0.9, 0.3, 0.5]},
    "hollow": {"shader": "Transparent", "color": [0.15, 0.05, 0.2, 0.7]},
    "path": {"shader": "Transparent", "color": [1, 1, 1, 0.9], "mainTexture": "textures/path_stripes.png"},
    "sky": {"shader": "Skybox", "skyTopColor": [0.12, 0.2, 0.5, 1], "skyHorizonColor": [0.75, 0.7, 0.9, 1],
            "groundColor": [0.5, 0.55, 0.5, 1], "skyExponent": 1.5, "sunSize": 2.5},
}


def write(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    write(root, "scenes/gameplay.json", scene())
    write(root, CHARACTER, character())
    write(root, LEVEL, level())
    write(root, LEVEL_ROW, level_row())
    write(root, SETTINGS, game_settings())
    for name, fields in MATERIALS.items():
        write(root, material(name), {"type": "Material", "fields": fields})


if __name__ == "__main__":
    main()

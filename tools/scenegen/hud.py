"""The gameplay HUD: the play screen, its panels and the tutorial."""
from .content import obj, comp, call, SETTINGS
from .widgets import (GAME, CANVAS, WHITE, PANEL, BUTTON, BUTTON_DARK, rect, stretch, image, label,
                      button, hand_gesture, panel)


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



"""The gameplay HUD: the play screen, its panels and the tutorial."""
import math

from . import broken_starlight, countdown_ui, leaderboard_ui
from .content import obj, comp, call, SETTINGS
from .widgets import (GAME, CANVAS, WHITE, ORANGE, GREEN, BLUE, PURPLE, PINK, RED, PANEL, PANEL_INSET,
                      GOLD_TEXT, rect, stretch, image, skin, picture, label, button, hand_gesture, hint_bubble, panel)


# The play screen's safe layout, in canvas units (the canvas is 1080 high and 1440 wide
# on a tablet, 1920 on a 16:9 phone, 2340 on a tall one). The prompt banner takes the
# middle of the bottom edge, BANNER_WIDTH wide and BANNER_HEIGHT high: the joystick and
# the action buttons keep to the corners beside it, or above it where they reach in.
# The sides keep a wider margin than the top and bottom: a tall phone's camera notch
# and rounded corners sit at the sides when it is held sideways.
BANNER_WIDTH, BANNER_HEIGHT = 660, 130
MARGIN = 30
SIDE = 60


def top_bar():
    p = CANVAS + "/GamePlayPanel"
    top = p + "/TopBar"
    bar = top + "/LevelBar"
    counter = obj("CashCounter", [rect([1, 0.5], [-150, 0], [300, 100]), skin(PANEL_INSET, "pill", False)], [
        picture("Coin", "coin", [0, 0.5], (50, 0), (86, 86)),
        label("CashText", "0", size=48, bold=True, anchor=[0.5, 0.5], position=(30, 0), box=(200, 90),
              align="MiddleRight"),
        obj("CashTarget", [rect([0, 0.5], [50, 0], [10, 10])]),
    ])
    level = obj("LevelBar", [rect([0.5, 0.5], [0, -28], [460, 40]), skin(PANEL_INSET, "pill", scale=0.45),
                             comp("Slider", minValue=0, maxValue=1, value=0,
                                  fillRect=bar + "/Fill#RectTransform")], [
        obj("Fill", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5],
                          anchoredPosition=[0, 0], sizeDelta=[0, 0]), skin(GREEN, "pill", False, 0.45)]),
        label("NextLevelText", "2", size=34, bold=True, anchor=[1, 0.5], position=(44, 0), box=(70, 60)),
    ])
    return obj("TopBar", [comp("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1],
                               anchoredPosition=[0, -MARGIN], sizeDelta=[-2 * SIDE, 130])], [
        counter,
        label("LevelText", "Level : 1", size=40, bold=True, anchor=[0.5, 0.5], position=(0, 32), box=(420, 60)),
        level,
    ])


def controls():
    p = CANVAS + "/GamePlayPanel"
    joystick = p + "/Joystick"
    stick = obj("Joystick", [rect([0, 0], [SIDE + 160, MARGIN + 200], [320, 320]),
                             image(WHITE, sprite="joystick_base"),
                             comp("Joystick", background=joystick + "#RectTransform",
                                  handle=joystick + "/Handle#RectTransform", handleRange=0.55, deadZone=0.1)], [
        obj("Handle", [rect([0.5, 0.5], [0, 0], [150, 150]), image(ORANGE, False, "joystick_knob")])])
    # The right corner: JUMP in the corner, RUN/WALK to its left and ACT above it, the
    # mount pair above RUN; the quest actions further in, clear of the banner's height.
    act = (-SIDE - 120, 380)
    run = (-SIDE - 320, 230)
    ride = (-SIDE - 340, 420)
    quest = (-SIDE - 560, 330)
    buttons = [
        stick,
        button(p + "/PlayerWalkButton", "PlayerWalk", "WALK", [1, 0], run, (170, 170), GREEN, "walk",
               active=False),
        button(p + "/PlayerRunButton", "PlayerRun", "RUN", [1, 0], run, (170, 170), GREEN, "run"),
        button(p + "/PlayerJumpButton", None, "JUMP", [1, 0], (-SIDE - 120, MARGIN + 110), (210, 210), ORANGE,
               "jump", hint=hint_bubble("Jump over!", 260, "left")),
        button(p + "/AttackButton", "PlayerAttack", "MAGIC", [1, 0], act, (170, 170), PINK,
               "magic"),
        button(p + "/PathOnButton", "PathOn", "PATH ON", [1, 1], (-SIDE - 150, -250), (300, 100), BLUE,
               "path", hint=hint_bubble("Show the way!", 320, "left")),
        button(p + "/PathOffButton", "PathOff", "PATH OFF", [1, 1], (-SIDE - 150, -250), (300, 100), BLUE,
               "path", active=False),
        button(p + "/PauseButton", "GamePause", "PAUSE", [0, 1], (SIDE + 65, -MARGIN - 65), (130, 130), BLUE,
               "pause"),
        button(p + "/SettingsButton", "Settings", "SETTINGS", [0, 1], (SIDE + 215, -MARGIN - 65), (130, 130),
               BLUE, "settings"),
        button(p + "/MountButton", None, "MOUNT", [1, 0], ride, (170, 170), PURPLE, "mount", active=False),
        button(p + "/DismountButton", None, "GET OFF", [1, 0], ride, (170, 170), PURPLE, "dismount",
               active=False),
    ]
    # The quest levels' own actions: hidden until a level shows them. Their levels hook
    # the handlers; only the stream level's rock path is a command of its own.
    for name, command, caption, icon in (("PickButton", None, "PICK", "pick"), ("LaserButton", None, "LASER", "laser"),
                                         ("RideButton", None, "RIDE", "mount"), ("HandButton", None, "HAND", "pick"),
                                         ("FlyButton", None, "FLY", "fly"), ("DoorOpenButton", None, "OPEN", "door"),
                                         ("RockPathButton", "CreatAutoPathOnRocks", "ROCKS", "rocks")):
        buttons.append(button(p + "/" + name, command, caption, [1, 0], quest, (170, 170), PURPLE, icon,
                              active=False))
    return [taught_control(b) if b["name"] in TUTORIAL_COMMANDS else b for b in buttons]


def taught_control(control):
    """A control the tutorial teaches: its clicks go through the tutorial too (alone
    for the commands it forwards to the game manager), and it carries the tutorial's
    hand gesture."""
    name = control["name"]
    click = control["components"][2]["fields"]
    own = [] if TUTORIAL_COMMANDS[name] in FORWARDED else click["onClick"]
    click["onClick"] = own + taught(name)
    if name in TAUGHT:
        control["children"].append(hand_gesture())
    return control


def trap_meter():
    """The quest's gauge under the top bar (the trap meter of the net level): hidden
    until a level shows it."""
    meter = CANVAS + "/GamePlayPanel/TrapMeter"
    return obj("TrapMeter", [rect([0.5, 1], [0, -MARGIN - 175], [560, 70]), skin(PANEL_INSET, "pill", False, 0.6)], [
        obj("Fill", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                          anchoredPosition=[0, 0], sizeDelta=[-16, -16]),
                     comp("Image", color=PINK, type="Filled", fillMethod="Horizontal", fillOrigin=0,
                          raycastTarget=False)]),
        picture("Icon", "icon_magic", [0, 0.5], (-10, 0), (90, 90)),
        label("Label", "MAGIC TRAP", size=34, bold=True)], active=False)


def play_screen():
    # The drag area for looking around lies under the controls, which take their own taps.
    look = obj("CameraMovePanel", [
        comp("RectTransform", anchorMin=[0.5, 0.3], anchorMax=[1, 0.8], pivot=[0.5, 0.5],
             anchoredPosition=[0, 0], sizeDelta=[0, 0]), image([1, 1, 1, 0]),
        comp("EventTrigger", triggers=[{"eventID": "PointerDown", "callback": [
            call("/Tutorial", "ButtonsClicked", "CameraRotate", "TutorialGamePlay"),
            *taught("CameraMovePanel")]}])], [hand_gesture()])
    return obj("GamePlayPanel", [stretch()], [look, top_bar(), trap_meter(), leaderboard_ui.play_panel(), *controls()],
               active=False)


def toggle(path, op, target=GAME):
    """A switch: a track whose green knob (the toggle's graphic) shows when it is on."""
    name = path.rsplit("/", 1)[1]
    return obj(name, [rect([0.5, 0.5], [210, 0], [150, 80]), skin(PANEL_INSET, "pill", scale=0.85),
                      comp("Toggle", isOn=True, graphic=path + "/Check#Image",
                           onValueChanged=[call(target, op)])], [
        obj("Check", [rect([1, 0.5], [-40, 0], [68, 68]), image(GREEN, False, "joystick_knob")])])


def settings_panel(target=GAME):
    """The three switches, with the privacy and rate-us links; `target` takes the
    commands."""
    p = CANVAS + "/SettingsPanel"
    rows = []
    for i, (name, op, caption, icon) in enumerate((("Music", "SetMusic", "MUSIC", "music"),
                                                   ("Sound", "SetSound", "SOUND", "sound"),
                                                   ("Vibration", "SetVibration", "VIBRATION", "vibration"))):
        row = p + "/" + name + "Row"
        rows.append(obj(name + "Row", [rect([0.5, 0.5], [0, 170 - 120 * i], [640, 100])], [
            label("Label", caption, size=44, bold=True, anchor=[0.5, 0.5], position=(-60, 0), box=(360, 100),
                  align="MiddleLeft"),
            toggle(row + "/" + name + "Toggle", op, target),
            picture("Icon", "icon_" + icon, [0.5, 0.5], (-290, 0), (76, 76))]))
    rows.append(button(p + "/BackButton", "BackFromSettings", "BACK", [0.5, 0.5], [0, -230], (300, 110), GREEN,
                       "back", target=target))
    rows.append(button(p + "/PrivacyButton", "PrivacyPolicy", "PRIVACY", [0.5, 0.5], [-320, -230], (280, 90),
                       BLUE, target=target))
    rows.append(button(p + "/RateButton", "RateUs", "RATE US", [0.5, 0.5], [320, -230], (280, 90), BLUE, "star",
                       target=target))
    return panel("SettingsPanel", [label("Title", "SETTINGS", size=64, bold=True, anchor=[0.5, 0.5],
                                         position=(0, 300), box=(800, 100)), *rows], box=(1060, 760))


def pause_panel():
    p = CANVAS + "/PausePanel"
    return panel("PausePanel", [
        label("Title", "PAUSED", size=72, bold=True, anchor=[0.5, 0.5], position=(0, 250), box=(800, 120)),
        button(p + "/ResumeButton", "Resume", "RESUME", [0.5, 0.5], [0, 100], (440, 120), GREEN, "play"),
        button(p + "/RestartButton", "Restart", "RESTART", [0.5, 0.5], [0, -40], (440, 120), ORANGE, "restart"),
        button(p + "/HomeButton", "Home", "HOME", [0.5, 0.5], [0, -180], (440, 120), BLUE, "home"),
    ], box=(720, 720))


def description_panel():
    p = CANVAS + "/LevelDescriptionPanel"
    play = button(p + "/PlayButton", "LevelDescriptionPlay", "PLAY", [0.5, 0.5], [0, -230], (420, 130), ORANGE,
                  "play")
    # PLAY also opens the tutorial for a new player (it does nothing once completed).
    # The tutorial's own play command shows the play screen its controls live on.
    play["components"][2]["fields"]["onClick"] += [
        call("/Tutorial", "Initialize", 0, "TutorialGamePlay"),
        call("/Tutorial", "ButtonsClicked", "LevelDescriptionPlay", "TutorialGamePlay")]
    return panel("LevelDescriptionPanel", [
        label("Title", "YOUR QUEST", size=64, bold=True, anchor=[0.5, 0.5], position=(0, 280), box=(900, 100),
              color=GOLD_TEXT),
        picture("Star", "star", [0.5, 0.5], (-330, 280), (80, 80)),
        picture("Star2", "star", [0.5, 0.5], (330, 280), (80, 80)),
        label("LevelDescriptionText", "", size=46, anchor=[0.5, 0.5], position=(0, 30), box=(1100, 340),
              extra=[]),
        play,
    ], box=(1260, 760))


def cash_group(path, start, target):
    """The cash-fly group of the complete screen: six coins that burst out of the
    reward, rest in two arcs either side of it (clear of its figure), then fly to the
    panel's cash counter."""
    spots = [(-330, 110), (-400, 20), (-330, -70), (330, 110), (400, 20), (330, -70)]
    pieces = [obj("Cash%d" % i, [rect([0.5, 0.5], list(spot), [72, 72]), image(WHITE, False, "coin", True)])
              for i, spot in enumerate(spots)]
    return obj("CashCollection", [stretch(), comp("AudioSource", clip="audio/CoinLand.wav", volume=0.8, playOnAwake=False),
                                  comp("CashCollectionControll", TargetPosition=target, StartingPosition=start)],
               pieces, active=False)


def confetti_pieces(inner, outer, count, size=40):
    """Confetti strewn in two columns beside a panel (between `inner` and `outer` from
    the centre), in the palette's colours, each beating at its own pace."""
    colors = [PINK, [0.3, 0.8, 1, 1], [1, 0.9, 0.2, 1], GREEN, PURPLE, ORANGE, BLUE]
    shapes = ["confetti_square", "confetti_strip", "confetti_dot"]
    pieces = []
    for i in range(count):
        side = -1 if i % 2 == 0 else 1
        x = side * (inner + (outer - inner) * ((i * 7) % 5) / 4)
        y = 400 - (i // 2) * 760 / max(1, count // 2)
        pieces.append(obj("Piece%d" % i, [rect([0.5, 0.5], [round(x), round(y)], [size, size]),
                                          image(colors[i % len(colors)], False, shapes[i % 3], True),
                                          comp("Pulse", amplitude=0.3, period=0.6 + (i % 4) * 0.15)],
                          rotation=[0, 0, (i * 47) % 180]))
    return pieces


def complete_panel():
    p = CANVAS + "/LevelCompletePanel"
    group = p + "/CashCollection"
    counter = p + "/CashCounter"
    # The pieces fly once the panel has settled.
    show_cash = [comp("CustomActions", DelayTime=0.6, OnCustomEvent=[call(group, "SetActive", True)]),
                 comp("LifeCycleActions", ShowLifeCycleEvents=[False, False, True, False],
                      OnEnableEvent=[call(p, "InvokeCustomEvent", component="CustomActions")])]
    stars = [picture("Star%d" % i, "star", [0.5, 0.5], (x, y), (s, s))
             for i, (x, y, s) in enumerate(((-150, 160, 100), (0, 185, 130), (150, 160, 100)))]
    # The panel's own cash counter shows the HUD's total, which the arriving coins raise.
    cash = obj("CashCounter", [rect([0.5, 0.5], [370, 420], [280, 96]), skin(PANEL_INSET, "pill", False)], [
        picture("Coin", "coin", [0, 0.5], (48, 0), (80, 80)),
        label("CashText", "0", size=44, bold=True, anchor=[0.5, 0.5], position=(30, 0), box=(180, 86),
              align="MiddleRight", extra=[comp("MirrorText", source=CANVAS +
                                                "/GamePlayPanel/TopBar/CashCounter/CashText#Text")]),
        obj("CashTarget", [rect([0, 0.5], [48, 0], [10, 10])]),
    ])
    reward = [
        obj("Confetti", [stretch()], confetti_pieces(570, 680, 12)),
        picture("Glow", "glow", [0.5, 0.5], (0, 30), (520, 300), [1, 0.9, 0.5, 0.55]),
        label("Title", "LEVEL COMPLETE!", size=68, bold=True, anchor=[0.5, 0.5], position=(0, 300),
              box=(800, 110), color=GOLD_TEXT),
        cash,
        *stars,
        picture("RewardCoin", "coin", [0.5, 0.5], (-150, 20), (100, 100)),
        label("RewardPlus", "+", size=80, bold=True, anchor=[0.5, 0.5], position=(-70, 24), box=(60, 110),
              color=GOLD_TEXT),
        label("RewardText", "0", size=84, bold=True, anchor=[0.5, 0.5], position=(90, 20), box=(240, 120),
              align="MiddleLeft", color=GOLD_TEXT),
    ]
    return panel("LevelCompletePanel", [
        *reward,
        cash_group(group, p + "/RewardText", counter + "/CashTarget"),
        button(p + "/NextButton", "Next", "NEXT", [0.5, 0.5], [200, -210], (360, 130), GREEN, "next",
               children=[hand_gesture()]),
        button(p + "/HomeButton", "Home", "HOME", [0.5, 0.5], [-200, -210], (360, 130), BLUE, "home",
               children=[hand_gesture()]),
        button(p + "/LeaderBoardButton", "ShowLeaderBoardAtLevelComplete", "RANKS", [0.5, 0.5], [0, -340], (260, 90), PURPLE, "trophy",
               active=False),
    ], box=(1040, 760), extra=show_cash)


def failed_panel():
    p = CANVAS + "/LevelFailedPanel"
    return panel("LevelFailedPanel", [
        label("Title", "LEVEL FAILED", size=80, bold=True, anchor=[0.5, 0.5], position=(0, 230), box=(900, 130),
              color=[1, 0.75, 0.7, 1]),
        obj("Badge", [rect([0.5, 0.5], [0, 50], [170, 170]), image(RED, False, "round_button")], [
            picture("Icon", "icon_close", [0.5, 0.5], (0, 6), (96, 96))]),
        label("Hint", "Don't give up, try again!", size=42, anchor=[0.5, 0.5], position=(0, -80), box=(800, 70)),
        button(p + "/RestartButton", "Restart", "RESTART", [0.5, 0.5], [200, -210], (360, 130), GREEN,
               "restart"),
        button(p + "/HomeButton", "Home", "HOME", [0.5, 0.5], [-200, -210], (360, 130), BLUE, "home"),
    ], box=(960, 680))


def respawn_panel():
    p = CANVAS + "/RespawnPanel"
    return panel("RespawnPanel", [
        label("Title", "RIDE AGAIN?", size=72, bold=True, anchor=[0.5, 0.5], position=(0, 160), box=(900, 120)),
        button(p + "/RespawnButton", "RespawnPlayer", "RESPAWN", [0.5, 0.5], [200, -80], (360, 130), GREEN,
               "restart"),
        # Giving up ends the level through its failed story (the level hooks that on);
        # a restart here would skip the story and the failed screen.
        button(p + "/GiveUpButton", "CloseRespawnPanel", "GIVE UP", [0.5, 0.5], [-200, -80], (360, 130), RED, "close"),
    ], box=(960, 560))


def rate_panel(target=GAME):
    p = CANVAS + "/RateUsPanel"
    stars = [picture("Star%d" % i, "star", [0.5, 0.5], ((i - 2) * 110, 40), (96, 96)) for i in range(5)]
    return panel("RateUsPanel", [
        label("Title", "ENJOYING THE RIDE?", size=60, bold=True, anchor=[0.5, 0.5], position=(0, 180),
              box=(900, 110)),
        *stars,
        button(p + "/RateButton", "RateOnStore", "RATE", [0.5, 0.5], [180, -150], (300, 120), GREEN, "star",
               target=target),
        button(p + "/CloseButton", "CloseRateUsPanel", "LATER", [0.5, 0.5], [-180, -150], (300, 120), BLUE,
               "close", target=target),
    ], box=(960, 600))


def story_panel():
    text = CANVAS + "/CutSceneStoryPanel/CutSceneStoryText"
    return obj("CutSceneStoryPanel", [
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, 40],
             sizeDelta=[-300, 220]), skin(PANEL, "panel", False, 1.2)], [
        label("CutSceneStoryText", "", size=44, extra=[comp("TypeText", paragraph=text + "#Text", tickSound="TypeTick")])],
        active=False)


def prompt_banner():
    """Shown with its pivot at world y 0 (the screen's bottom edge), hidden at -500;
    it fills the gap between the joystick and the action buttons."""
    return obj("PromptMessage", [
        comp("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0],
             anchoredPosition=[0, -500], sizeDelta=[BANNER_WIDTH, BANNER_HEIGHT])], [
        obj("Background", [stretch(), skin([0.12, 0.1, 0.32, 0.92], "panel", False, 1.2)]),
        label("PromptText", "", size=34, bold=True, anchor=[0.5, 0.5], position=(22, 0),
              box=(BANNER_WIDTH - 76, BANNER_HEIGHT - 10)),
        picture("Star", "star", [0, 0.5], (10, 40), (70, 70))], active=False)


# The gameplay tutorial's steps, each taught where a new player meets it on row 0's
# route: the first three on the way to the stick, the last two on the way on to the net.
# Each step locks the stick until its control is used, so the steps come in order.
# (step, control it teaches, the leg of the route and how far along it)
TUTORIAL_STEPS = [(1, "PlayerRunButton", 0, 0.2), (2, "PathOnButton", 0, 0.45), (3, "PlayerJumpButton", 0, 0.7),
                  (4, "AttackButton", 1, 0.3), (5, "CameraMovePanel", 1, 0.5)]
# Tutorial commands of the controls it teaches; the four it forwards to the game
# manager go through it alone.
TUTORIAL_COMMANDS = {"PlayerRunButton": "PlayerRun", "PlayerWalkButton": "PlayerWalk", "PathOnButton": "PathOn",
                     "PathOffButton": "PathOff", "PlayerJumpButton": "Jump", "AttackButton": "Attack"}
TAUGHT = [control for _, control, _, _ in TUTORIAL_STEPS]
FORWARDED = ("PlayerRun", "PlayerWalk", "PathOn", "PathOff")
INSTRUCTIONS = ["Drag the stick to walk toward the glowing light.", "Tap PATH ON to see the way to the Magic Stick.",
                "Tap RUN to go faster!", "Tap JUMP to leap!", "Tap MAGIC to call up your magic!",
                "Drag the screen to look around for the unicorn."]


def taught(control):
    """The tutorial's bindings on a control's click: its command and the hand
    gesture (and instruction) hidden once it is used."""
    p = CANVAS + "/GamePlayPanel/" + control
    out = [call("/Tutorial", "DeActivateHandGestor", p + "/Hand", "TutorialGamePlay")] if control in TAUGHT else []
    if control in TUTORIAL_COMMANDS:
        out.insert(0, call("/Tutorial", "ButtonsClicked", TUTORIAL_COMMANDS[control], "TutorialGamePlay"))
    return out


def tutorial_zone(step, control, leg, along):
    """A band across the route, facing along it: crossing it starts the step and shows
    the hand on its control (and, for the look-around step, which has no instruction of
    its own, the last text)."""
    (ax, az), (bx, bz) = broken_starlight.LEGS[leg]
    x, z = ax + (bx - ax) * along, az + (bz - az) * along
    yaw = round(math.degrees(math.atan2(bx - ax, bz - az)), 2)
    zone = "/TutorialTriggers/Step%dZone" % step
    enter = [call("/Tutorial", "ActivateStep", step, "TutorialGamePlay"),
             call(CANVAS + "/GamePlayPanel/" + control + "/Hand", "SetActive", True)]
    if step == 5:
        enter.append(call("/Tutorial", "ShowStepDescription", 5, "TutorialGamePlay"))
    return obj("Step%dZone" % step, [
        comp("BoxCollider", isTrigger=True, size=[16, 3, 2.5]),
        comp("ColliderActions", ObservedTag="Player", ShowCallBackEvents=[True, False, False],
             OnTriggerEnterEvent=enter + [call(zone, "SetActive", False)])],
        position=[round(x, 2), round(broken_starlight.ground_y(x, z) + 1.5, 3), round(z, 2)], rotation=[0, yaw, 0])


def tutorial():
    p = CANVAS + "/GamePlayPanel"
    fields = dict(
        gameSettings=SETTINGS, TutorialPanel=CANVAS + "/TutorialPanel", TutorialTriggers="/TutorialTriggers",
        PauseButton=p + "/PauseButton", PlayerWalkButton=p + "/PlayerWalkButton",
        PlayerRunButton=p + "/PlayerRunButton", PathOnButton=p + "/PathOnButton",
        PathOffButton=p + "/PathOffButton", JumpButton=p + "/PlayerJumpButton",
        AttackButton=p + "/AttackButton", SettingsButton=p + "/SettingsButton",
        JoysticMovePanel=p + "/Joystick", CameraMovePanel=p + "/CameraMovePanel",
        StepsDescriptionPanel=CANVAS + "/TutorialPanel/StepsDescriptionPanel",
        StepsDescriptionText=CANVAS + "/TutorialPanel/StepsDescriptionPanel/StepsDescriptionText#Text",
        StepsInstruciton=INSTRUCTIONS)
    manager = obj("Tutorial", [comp("TutorialGamePlay", **fields)])
    # The instructions sit at the left edge above the joystick, away from the goal ahead
    # of the rider in the middle of the view and from the controls they name.
    hud = obj("TutorialPanel", [stretch()], [
        obj("StepsDescriptionPanel", [rect([0, 0.5], [SIDE, 90], [410, 220], pivot=[0, 0.5]),
                                      skin(PANEL, "panel", False, 1.2)], [
            picture("Hand", "hand", [0, 1], (52, -10), (80, 80)),
            label("StepsDescriptionText", INSTRUCTIONS[0], size=34, bold=True, anchor=[0.5, 0.5],
                  position=(26, -10), box=(336, 180))], active=False)], active=False)
    zones = obj("TutorialTriggers", children=[tutorial_zone(*step) for step in TUTORIAL_STEPS], active=False)
    return manager, hud, zones


def canvas():
    p = CANVAS
    play = p + "/GamePlayPanel"
    top = play + "/TopBar"
    done = p + "/LevelCompletePanel"
    settings = p + "/SettingsPanel"
    ui = comp("UiManager",
              Environment="/Environment", CMBrain="/Main Camera#Camera",
              healthBar=play + "/TrapMeter/Fill#Image",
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
        leaderboard_ui.results_panel(),
        failed_panel(), respawn_panel(), rate_panel(), story_panel(),
        button(p + "/SkipCutSceneButton", "SkipCutScene", "SKIP", [1, 1], [-SIDE - 120, -MARGIN - 50],
               (240, 100), ORANGE, "next", active=False),
        prompt_banner(),
        obj("DangerPanel", [stretch(), image([0.8, 0.1, 0.1, 0.25], False)], active=False),
        obj("Confetti", [stretch()], confetti_pieces(570, 680, 12, 48), active=False),
        fade_panel,
    ]
    return countdown_ui.attach(obj("Canvas", [comp("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=1),
                                              ui], children))



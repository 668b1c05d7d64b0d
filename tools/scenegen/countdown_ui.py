"""The countdown to the next interstitial advert on the gameplay HUD: a small pill
below the pause and settings buttons with the time left, a draining fill and the share
left, with a red halo that throbs round it in its last 10 seconds. It starts when the player
presses PLAY on the level description, and an advert waits while a panel that takes
the player's attention (pause, settings, the outcome panels, the story) is open."""
from .content import obj, comp, call
from .widgets import CANVAS, GOLD_TEXT, PANEL_INSET, rect, stretch, skin, picture, label

ROOT = CANVAS + "/AutoAd"
PILL = ROOT + "/AutoAdPanel"
# Under the pause and settings buttons (130 high from 30 below the top edge), in the
# left corner, clear of the top bar's level label and of the tutorial's box.
SIDE, TOP = 60, 190
SIZE = (280, 76)
ALARM = [0.95, 0.2, 0.25, 1]
FILL = [0.36, 0.8, 0.28, 0.9]
BLOCKING_PANELS = ("PausePanel", "SettingsPanel", "LevelCompletePanel", "LevelFailedPanel", "RespawnPanel",
                   "RateUsPanel", "LevelDescriptionPanel", "CutSceneStoryPanel")


def alarm():
    """A red copy of the pill behind it, hidden at rest: in the last 10 s it swells out
    round the pill and throbs. At rest size it is hidden whatever its fade, so pausing
    it and putting its scale back is enough to end the alarm."""
    return obj("AlarmBG", [stretch(), skin(ALARM, "pill", False, 0.55),
                           comp("FadeAnimation", id="Fade", alpha=0.35, duration=0.45, ease="InOutSine", loops=-1,
                                loopType="Yoyo", autoPlay=False),
                           comp("TweenAnimation", id="ScaleUp", type="Scale", to=[1.2, 1.35, 1], duration=0.45,
                                ease="InOutSine", loops=-1, loopType="Yoyo", autoPlay=False)])


def pill():
    width, height = SIZE
    return obj("AutoAdPanel", [rect([0, 1], [SIDE + width / 2, -TOP - height / 2], list(SIZE))], [
        alarm(),
        obj("Background", [stretch(), skin(PANEL_INSET, "pill", False, 0.55)]),
        obj("Fill", [stretch(10), comp("Image", color=FILL, type="Filled", fillMethod="Horizontal", fillOrigin=0,
                                       raycastTarget=False)]),
        picture("Icon", "icon_star", [0, 0.5], (38, 0), (56, 56)),
        label("TimerText", "2:00", size=38, bold=True, anchor=[0, 0.5], position=(125, 0), box=(110, 64)),
        label("FillPercentageText", "100 %", size=26, bold=True, anchor=[1, 0.5], position=(-48, 0), box=(84, 60),
              color=GOLD_TEXT, active=False),
    ], active=False)


def countdown():
    return obj("AutoAd", [stretch(), comp("AutoAdController", AdSpawnTime=120, IsShowPercentage=True,
                                          AdFiller=PILL + "/Fill#Image", TimerText=PILL + "/TimerText#Text",
                                          FillPercentageText=PILL + "/FillPercentageText#Text",
                                          AlarmBG=PILL + "/AlarmBG#Image", AutoAdPanel=PILL,
                                          IgnorePanels=[CANVAS + "/" + p for p in BLOCKING_PANELS])], [pill()])


def _find(o, name):
    return next(c for c in o.get("children", []) if c["name"] == name)


def attach(canvas):
    """Adds the countdown to the HUD's canvas, drawn over the play screen and under every
    panel, and lets PLAY on the level description start it."""
    children = canvas["children"]
    children.insert(children.index(_find(canvas, "GamePlayPanel")) + 1, countdown())
    play = _find(_find(canvas, "LevelDescriptionPanel"), "PlayButton")
    click = next(c for c in play["components"] if c["type"] == "Button")
    click["fields"]["onClick"].append(call(ROOT, "Initialize", component="AutoAdController"))
    return canvas

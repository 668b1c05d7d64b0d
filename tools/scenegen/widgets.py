"""The HUD's building blocks: rectangles, images, labels, buttons, panels, in one skin:
rounded, bevelled backgrounds tinted from a bright palette, white icons and labels."""
from .content import obj, comp, call

GAME = "/GameManager"
CANVAS = "/Canvas"
HUD_BUTTONS = "scene:" + CANVAS + "/GamePlayPanel/"

# The palette: warm orange for the main action, green for going on, blue for going
# back, purple for the quest actions, a deep violet for panels.
WHITE = [1, 1, 1, 1]
ORANGE = [1.0, 0.62, 0.12, 1]
GREEN = [0.36, 0.8, 0.28, 1]
BLUE = [0.26, 0.56, 0.98, 1]
PURPLE = [0.7, 0.38, 0.95, 1]
PINK = [1.0, 0.42, 0.6, 1]
RED = [0.95, 0.32, 0.3, 1]
PANEL = [0.25, 0.2, 0.55, 0.96]
PANEL_INSET = [0.16, 0.12, 0.4, 0.9]
SHADE = [0.04, 0.02, 0.12, 0.72]
GOLD_TEXT = [1.0, 0.86, 0.3, 1]
GOLD_BUBBLE = [1.0, 0.84, 0.3, 1]
PANEL_TEXT = [0.22, 0.14, 0.45, 1]

UI = "textures/ui/"
# Nine-slice borders of the backgrounds, in sprite pixels (see tools/make_ui_sprites.py).
SKINS = {"button": 30, "panel": 36, "pill": 46}


def rect(anchor, position, size, pivot=None):
    """A rectangle anchored to one point of its parent ([0,0] lower left)."""
    return comp("RectTransform", anchorMin=anchor, anchorMax=anchor, pivot=pivot or [0.5, 0.5],
                anchoredPosition=position, sizeDelta=size)


def stretch(margin=0):
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                anchoredPosition=[0, 0], sizeDelta=[-2 * margin, -2 * margin])


def image(color, touchable=True, sprite=None, aspect=False):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = UI + sprite + ".png"
    if aspect:
        fields["preserveAspect"] = True
    if not touchable:
        fields["raycastTarget"] = False
    return comp("Image", **fields)


def skin(color, kind="button", touchable=True, scale=1.0):
    """A rounded background of the skin, nine-sliced so corners keep their size."""
    fields = {"color": color, "sprite": UI + kind + ".png", "type": "Sliced",
              "border": [SKINS[kind]] * 4, "borderScale": scale}
    if not touchable:
        fields["raycastTarget"] = False
    return comp("Image", **fields)


def picture(name, sprite, anchor, position, size, color=WHITE, extra=()):
    """A sprite that takes no touches (an icon, a coin, a glow)."""
    return obj(name, [rect(anchor, list(position), list(size)), image(color, False, sprite, True), *extra])


def label(name, text, size=40, anchor=None, position=(0, 0), box=(600, 80), align="MiddleCenter",
          bold=False, color=WHITE, extra=(), **pose):
    r = stretch() if anchor is None else rect(anchor, list(position), list(box))
    t = comp("Text", text=text, fontSize=size, color=color, alignment=align,
             fontStyle="Bold" if bold else "Normal", raycastTarget=False)
    return obj(name, [r, t, *extra], **pose)


def button(path, command, caption, anchor, position, size=(220, 110), color=ORANGE, icon=None,
           children=(), hint=None, target=GAME, **pose):
    """A button at `path` (its parent's path plus its name) sending `command` to the
    scene's controller at `target`, or with `command` None only the button sound and
    vibration. Child 0 is its label, or its
    `hint` when it has one (a level shows the hint through child 0); a square button
    shows its icon above the label, a wide one beside it."""
    name = path.rsplit("/", 1)[1]
    clicked = ([call(target, "ButtonsClicked", command)] if command is not None
               else [call(target, "PlaySound", "Button"), call(target, "PlayVibration")])
    w, h = size
    parts = [rect(anchor, list(position), list(size)), skin(color, scale=min(1.6, h / 90)),
             comp("Button", targetGraphic=path + "#Image", onClick=clicked)]
    text = max(24, min(38, int(h * 0.27)))
    if icon is None:
        kids = [label("Label", caption, size=fitted(caption, w - 24, text + 4), bold=True)]
    elif h >= w * 0.8:
        side = h * 0.5
        kids = [label("Label", caption, size=fitted(caption, w - 16, text - 6), bold=True, anchor=[0.5, 0],
                      position=(0, h * 0.2), box=(w - 16, h * 0.3))]
        children = list(children) + [picture("Icon", "icon_" + icon, [0.5, 1], (0, -h * 0.36), (side, side))]
    else:
        side = h * 0.6
        kids = [label("Label", caption, size=text + 4, bold=True, anchor=[0.5, 0.5], position=(side * 0.45, 0),
                      box=(w - side - 30, h * 0.8))]
        children = list(children) + [picture("Icon", "icon_" + icon, [0, 0.5], (side * 0.5 + 22, 0),
                                             (side, side))]
    return obj(name, parts, ([hint] if hint else []) + kids + list(children), **pose)


def hint_bubble(text, width=330, side="above"):
    """A hidden tip bubble over (or left of) its button, beating gently when shown."""
    anchor, position = ([0.5, 1], [0, 70]) if side == "above" else ([0, 0.5], [-width / 2 - 20, 0])
    return obj("Hint", [rect(anchor, position, [width, 96]), skin(GOLD_BUBBLE, "pill", False, 0.8),
                        comp("Pulse", amplitude=0.08, period=0.9)], [
        label("Text", text, size=fitted(text, width - 40, 34), bold=True, color=PANEL_TEXT),
        picture("Hand", "hand", [1, 0] if side == "above" else [1, 0.5], (-10, -20), (76, 76))], active=False)


def fitted(caption, width, size):
    """The font size at most `size` at which a bold caption fits on one line of `width`
    (a bold capital of the game's font is about 0.7 of its size wide)."""
    return max(18, min(size, int(width / (0.7 * max(1, len(caption))))))


def hand_gesture():
    """The pointing hand the tutorial shows on a control (the control's child 1): it
    sits on the control's lower right and beats to draw the eye."""
    return obj("Hand", [rect([0.75, 0.25], [30, -40], [110, 110], pivot=[0.3, 0.9]),
                        image(WHITE, False, "hand", True), comp("Pulse", amplitude=0.18, period=0.7)],
               active=False)


def panel(name, children, box, color=PANEL, active=False, extra=()):
    """A screen of its own: the world dimmed, a rounded card (child 0) of size `box`
    in the middle, the panel's own elements placed from the screen's centre. The
    whole panel pops in; its dim reaches far past the screen's edges, so it still
    covers the screen at the start of the pop."""
    card = obj("Card", [rect([0.5, 0.5], [0, 0], list(box)), skin(color, "panel", False, 1.6)])
    return obj(name, [stretch(-1000), image(SHADE), comp("PopIn", fromScale=0.6, duration=0.3),
                      comp("AudioSource", clip="audio/PanelPop.wav", volume=0.5), *extra],
               [card, *children], active=active)

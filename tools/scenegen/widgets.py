"""The HUD's building blocks: rectangles, images, labels, buttons, panels."""
from .content import obj, comp, call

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



"""The loading indicator the boot scene and the menu's loading panel share: a bar that
fills with its percentage beside it, or a beating ring, whichever the controller
chooses (IsCircleLoadingEnable)."""
from scenegen.content import obj, comp
from scenegen.widgets import GOLD_TEXT, PANEL_INSET, ORANGE, rect, skin, label, picture


def loader(path, position=(0, 0), **controller):
    """The object at `path` carrying the LoadingController with `controller`'s fields."""
    bar = path + "/Bar"
    fill = obj("Fill", [rect([0.5, 0.5], [0, 0], [860, 40]),
                        comp("Image", color=ORANGE, type="Filled",
                             fillMethod="Horizontal", fillAmount=0, raycastTarget=False)])
    return obj(path.rsplit("/", 1)[1], [
        rect([0.5, 0.5], list(position), [1000, 200]),
        comp("LoadingController", CirlceLoadingPanel=path + "/Circle", BarLoadingPanel=bar,
             LoadingSlider=bar + "/Fill#Image", LoadingPercentageText=bar + "/Percent#Text", **controller)], [
        obj("Circle", [rect([0.5, 0.5], [0, 0], [160, 160])], [
            picture("Ring", "round_button", [0.5, 0.5], (0, 0), (150, 150), [1, 0.8, 0.3, 1],
                    extra=[comp("Pulse", amplitude=0.15, period=0.8)]),
            picture("Star", "star", [0.5, 0.5], (0, 0), (90, 90))]),
        obj("Bar", [rect([0.5, 0.5], [0, 0], [900, 70]), skin(PANEL_INSET, "pill", False, 0.6)], [
            fill,
            label("Percent", "0%", size=44, bold=True, anchor=[0.5, 0.5], position=(0, 80), box=(300, 70),
                  color=GOLD_TEXT),
            label("Caption", "LOADING", size=34, bold=True, anchor=[0.5, 0.5], position=(0, -70), box=(400, 60))]),
    ])

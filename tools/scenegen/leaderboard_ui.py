"""The race leaderboard: the field of racers, the small panel on the play screen and
the results panel the level-complete screen opens.

Every row has the same seven children, which the board's code reaches by index: the
background, the highlight of the player's own row (child 1's first child), the
racer's face, the first-place trophy (child 3's first child) and the rank, name and
score labels. A racer keeps the row of its PlayerId; the ranking only moves rows
between the heights the rows are authored at.
"""
from .content import obj, comp
from .widgets import (CANVAS, WHITE, BLUE, PANEL, PANEL_INSET, GOLD_TEXT, GOLD_BUBBLE, rect, stretch, skin,
                      picture, label, button, panel)

BOARD = "/LeaderBoard"
PLAY_PANEL = CANVAS + "/GamePlayPanel/LeaderBoardPanel"
RESULTS_PANEL = CANVAS + "/LeaderBoardLevelCompletePanel"

# (name, PlayerId, starting score, face). The player's own racer is "YOU", id 0; the
# others start a little ahead of or behind the player, so the race is open.
RACERS = [("YOU", 0, 12, "face_star"), ("Luna", 1, 20, "face_rose"), ("Comet", 2, 17, "face_ranger"),
          ("Maple", 3, 15, "face_meadow"), ("Pip", 4, 10, "face_night"), ("Willow", 5, 8, "face_rose"),
          ("Nova", 6, 6, "face_ranger"), ("Bramble", 7, 4, "face_meadow")]

# The play screen's panel keeps to the right edge, between the action buttons below
# and the path button above, clear of the middle of the view where the goal lies.
PLAY_BOX = (380, 268)
PLAY_BOTTOM = 509
SIDE = 60


def board():
    """The board and its racers, in id order (the authored order that ties keep)."""
    racers = [obj(name, [comp("LeaderBoardPlayer", Name=name, PlayerId=pid, Score=score)])
              for name, pid, score, _ in RACERS]
    return obj("LeaderBoard", [comp("LeaderBoard", AllPlayers=[BOARD + "/" + r["name"] for r in racers],
                                    LeaderBoardGamePlayPanel=PLAY_PANEL + "#LeaderBoardUIPositions",
                                    LeaderBoardLevelCompletePanel=RESULTS_PANEL + "#LeaderBoardUIPositions")],
               racers)


def row(racer, y, width, height):
    """One racer's row, centred at height `y` of its panel's rows; sizes follow the
    row's height so both panels share one look. Its position holds that height from
    the start, before the first layout, for the board to capture as a rank slot."""
    name, pid, score, face = racer
    h = height
    font = int(h * 0.58)
    return obj("Row%d" % pid, [rect([0.5, 0.5], [0, y], [width, h])], [
        obj("Background", [stretch(), skin(PANEL_INSET, "pill", False, h / 100)]),
        obj("Highlight", [stretch()], [
            obj("Glow", [stretch(), skin(GOLD_BUBBLE[:3] + [0.55], "pill", False, h / 100)], active=False)]),
        picture("Face", face, [0, 0.5], (h * 1.5, 0), (h * 0.86, h * 0.86)),
        obj("FirstPlace", [rect([1, 0.5], [-h * 2.6, 0], [h * 0.8, h * 0.8])], [
            picture("Trophy", "icon_trophy", [0.5, 0.5], (0, 0), (h * 0.8, h * 0.8), GOLD_TEXT)]),
        label("Rank", str(pid + 1), size=font, bold=True, anchor=[0, 0.5], position=(h * 0.6, 0),
              box=(h * 0.9, h * 0.8), color=GOLD_TEXT),
        label("Name", name, size=font, bold=True, anchor=[0, 0.5], position=((h * 2.0 + width - h * 3.1) / 2, 0),
              box=(width - h * 5.1, h * 0.8), align="MiddleLeft"),
        label("Score", str(score), size=font, bold=True, anchor=[1, 0.5], position=(-h * 1.1, 0),
              box=(h * 2.0, h * 0.8), align="MiddleRight"),
    ], position=[0, y, 0])


def rows(top, step, width, height):
    return obj("Rows", [stretch()], [row(r, top - i * step, width, height) for i, r in enumerate(RACERS)])


def positions(path):
    return comp("LeaderBoardUIPositions", LeaderBoardInnerPanel=path + "/Rows")


def play_panel():
    """The small panel of the play screen, shown when play starts."""
    w, h = PLAY_BOX
    return obj("LeaderBoardPanel", [rect([1, 0], [-SIDE - w / 2, PLAY_BOTTOM + h / 2], [w, h]),
                                    skin(PANEL[:3] + [0.85], "panel", False, 0.6), positions(PLAY_PANEL)], [
        picture("Trophy", "icon_trophy", [0, 1], (30, -16), (26, 26), GOLD_TEXT),
        label("Title", "RACE", size=24, bold=True, anchor=[0.5, 1], position=(0, -16), box=(200, 28),
              color=GOLD_TEXT),
        rows(h / 2 - 47.5, 29, w - 16, 27),
    ], active=False)


def results_panel():
    """The level-complete screen's results: the rows glide into their final places
    one after another when it opens. BACK keeps above the prompt banner's strip."""
    p = RESULTS_PANEL
    return panel("LeaderBoardLevelCompletePanel", [
        picture("TrophyLeft", "icon_trophy", [0.5, 0.5], (-345, 430), (80, 80), GOLD_TEXT),
        picture("TrophyRight", "icon_trophy", [0.5, 0.5], (345, 430), (80, 80), GOLD_TEXT),
        label("Title", "RACE RESULTS", size=60, bold=True, anchor=[0.5, 0.5], position=(0, 430), box=(580, 100),
              color=GOLD_TEXT),
        rows(330, 76, 720, 70),
        button(p + "/CloseButton", "HideLeaderBoardAtLevelComplete", "BACK", [0.5, 0.5], [0, -345], (300, 90),
               BLUE, "back"),
    ], box=(860, 1000), extra=[positions(p)])

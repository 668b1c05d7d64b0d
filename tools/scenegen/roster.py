"""The riders of the character shop, in shop order: each a rider look and a horse coat
(tools/modelgen/palette.py), a price and the shop's three feature bars (speed, jump,
stamina). The first is every player's from the start. A new player has 100 cash and the
first level pays 100 more, so the second rider costs what they hold when the
tutorial sends them to the shop."""
from collections import namedtuple

from .content import CHARACTER

Rider = namedtuple("Rider", "key name look coat price features")

RIDERS = [
    Rider("ranger", "Ranger & Hazel", "ranger", "bay", 0, (0.5, 0.4, 0.6)),
    Rider("meadow", "Wren & Honey", "meadow", "palomino", 200, (0.6, 0.6, 0.5)),
    Rider("rose", "Rosa & Pearl", "rose", "white", 600, (0.75, 0.6, 0.75)),
    Rider("night", "Scout & Midnight", "ranger", "black", 1000, (0.9, 0.7, 0.65)),
    Rider("star", "Nova & Starlight", "star", "unicorn", 1500, (1.0, 0.95, 0.9)),
]


def template(rider):
    """The gameplay character of a rider; the first keeps the path every save knows."""
    return CHARACTER if rider is RIDERS[0] else "templates/character_%s.json" % rider.key


def asset(rider):
    return "assets/characters/%s.json" % rider.key


def face(rider):
    return "textures/ui/face_%s.png" % rider.key


def shop_models(rider):
    return "templates/shop/%s_rider.json" % rider.key, "templates/shop/%s_horse.json" % rider.key

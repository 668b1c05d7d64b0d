"""The edges of a level: invisible walls round its ground and the net below it."""
from .content import obj, comp

WALL_HEIGHT = 12
WALL_THICKNESS = 2
# The walls stand this far inside the ground's edge, so a character pressing against
# one still has ground under its feet.
INSET = 0.5
# Below this height a character has left the world.
FLOOR = -10


def bounds(level, ground_min, ground_max, respawns):
    """Walls round the ground from ground_min to ground_max ([x, z] corners), and a fall
    guard bringing characters of each tag back to their point ({tag: path})."""
    (x0, z0), (x1, z1) = ground_min, ground_max
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    w, d = x1 - x0, z1 - z0
    half = WALL_THICKNESS / 2 - INSET
    walls = [("WallWest", [x0 - half, cz], [WALL_THICKNESS, d]),
             ("WallEast", [x1 + half, cz], [WALL_THICKNESS, d]),
             ("WallSouth", [cx, z0 - half], [w, WALL_THICKNESS]),
             ("WallNorth", [cx, z1 + half], [w, WALL_THICKNESS])]
    return obj("Bounds", [
        comp("FallGuard", floor=FLOOR,
             respawns=[{"tag": tag, "point": level + "/" + point} for tag, point in respawns.items()]),
    ], [obj(name, [comp("BoxCollider", size=[sx, WALL_HEIGHT, sz])],
            position=[x, WALL_HEIGHT / 2, z]) for name, (x, z), (sx, sz) in walls])

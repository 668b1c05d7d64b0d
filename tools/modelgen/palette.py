"""The colours of the game's models: bright, warm, a little soft."""


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


SKIN = {"light": (1.0, 0.84, 0.72), "tan": (0.9, 0.67, 0.5), "deep": (0.6, 0.4, 0.28)}
EYE = (0.13, 0.1, 0.16)
SHINE = (1.0, 1.0, 1.0)
CHEEK = (1.0, 0.55, 0.55)
SMILE = (0.62, 0.22, 0.22)
BELT = (0.45, 0.27, 0.14)
BUCKLE = (1.0, 0.82, 0.3)
HOOF = (0.28, 0.22, 0.2)
LEATHER = (0.58, 0.24, 0.12)
GOLD = (1.0, 0.8, 0.22)
WOOD = (0.62, 0.42, 0.24)

# Rider colourings: skin, hair and hair style, tunic and its trim, trousers, boots.
RIDERS = {
    "ranger": dict(skin=SKIN["light"], hair=(0.45, 0.25, 0.12), style="ponytail", tunic=(0.2, 0.45, 0.92),
                   trim=(1.0, 0.85, 0.35), trousers=(0.95, 0.9, 0.78), boots=(0.42, 0.25, 0.14)),
    "rose": dict(skin=SKIN["light"], hair=(0.98, 0.78, 0.38), style="bun", tunic=(0.92, 0.28, 0.38),
                 trim=(1.0, 0.95, 0.9), trousers=(0.3, 0.3, 0.45), boots=(0.3, 0.18, 0.12)),
    "meadow": dict(skin=SKIN["tan"], hair=(0.82, 0.32, 0.14), style="short", tunic=(0.3, 0.72, 0.36),
                   trim=(0.98, 0.9, 0.5), trousers=(0.55, 0.38, 0.22), boots=(0.25, 0.16, 0.1)),
    "star": dict(skin=SKIN["deep"], hair=(0.12, 0.1, 0.1), style="ponytail", tunic=(0.6, 0.36, 0.88),
                 trim=(0.55, 0.95, 0.95), trousers=(0.95, 0.93, 0.98), boots=(0.2, 0.16, 0.22)),
}

# Horse colourings: coat, mane and tail (a list runs from root to tip), lower legs
# (with the height where the sock starts), muzzle, and the horn for a unicorn.
HORSES = {
    "bay": dict(coat=(0.62, 0.34, 0.17), mane=[(0.16, 0.11, 0.09)], socks=((0.18, 0.13, 0.1), -0.5),
                muzzle=(0.3, 0.2, 0.16)),
    "white": dict(coat=(0.95, 0.94, 0.92), mane=[(0.82, 0.82, 0.84)], socks=((0.95, 0.94, 0.92), -0.5),
                  muzzle=(0.82, 0.7, 0.7)),
    "black": dict(coat=(0.2, 0.18, 0.2), mane=[(0.1, 0.09, 0.11)], socks=((0.92, 0.92, 0.9), -0.72),
                  muzzle=(0.3, 0.27, 0.28)),
    "palomino": dict(coat=(0.94, 0.72, 0.38), mane=[(0.99, 0.95, 0.84)], socks=((0.99, 0.96, 0.9), -0.7),
                     muzzle=(0.8, 0.58, 0.42)),
    "unicorn": dict(coat=(0.98, 0.97, 1.0), mane=[(1.0, 0.62, 0.82), (0.78, 0.62, 1.0), (0.55, 0.88, 0.95)],
                    socks=((0.9, 0.88, 1.0), -0.78), muzzle=(0.95, 0.82, 0.88), horn=(1.0, 0.86, 0.5)),
}


def gradient(colours, t):
    """A colour along a list of stops at t in [0, 1]."""
    if len(colours) == 1:
        return colours[0]
    t = min(max(t, 0.0), 1.0) * (len(colours) - 1)
    k = min(int(t), len(colours) - 2)
    return mix(colours[k], colours[k + 1], t - k)

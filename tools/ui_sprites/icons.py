"""The HUD's icons as shapes, each filling about the middle 80% of its square."""
import math

from .shapes import box, capsule, circle, cut, move, polygon, ring_arc, rotate, star, union


def gear():
    teeth = union(*[rotate(box(0.13, 0.78, 0.05), k * math.pi / 4) for k in range(4)])
    return cut(union(circle(0.58), teeth), circle(0.24))


def path():
    """Footsteps of glowing dots curving away to a marker."""
    dots = union(*[circle(r, x, y) for x, y, r in ((-0.55, -0.7, 0.13), (-0.15, -0.45, 0.12),
                                                    (0.1, -0.1, 0.11), (-0.12, 0.22, 0.1))])
    pin = cut(union(circle(0.26, 0.42, 0.5), polygon([(0.2, 0.4), (0.64, 0.4), (0.42, 0.05)])),
              circle(0.1, 0.42, 0.5))
    return union(dots, pin)


def chevrons(count, thickness=0.14):
    parts = []
    for k in range(count):
        x = (k - (count - 1) / 2) * 0.42
        parts += [capsule(x - 0.2, 0.5, x + 0.18, 0.0, thickness),
                  capsule(x + 0.18, 0.0, x - 0.2, -0.5, thickness)]
    return union(*parts)


def walk():
    """Two footprints, one ahead of the other."""
    def foot(dx, dy):
        toes = union(*[circle(0.07, dx + t * 0.11, dy + 0.36 - abs(t) * 0.04) for t in (-1, 0, 1)])
        return union(box(0.15, 0.24, 0.14, dx, dy), toes)
    return union(foot(-0.25, -0.2), foot(0.25, 0.32))


def jump():
    arrow = union(polygon([(0.0, 0.85), (0.5, 0.25), (-0.5, 0.25)]), box(0.17, 0.35, 0.05, dy=0.0))
    return union(arrow, box(0.6, 0.09, 0.09, dy=-0.7))


def horseshoe(dy):
    return union(ring_arc(0.42, 0.12, math.pi * 1.1, math.pi * 1.9 + 2 * math.pi, dy=dy),
                 box(0.12, 0.1, 0.04, -0.42, dy + 0.3), box(0.12, 0.1, 0.04, 0.42, dy + 0.3))


def mount():
    """An arrow down onto a horseshoe: get on."""
    arrow = union(polygon([(0.0, -0.05), (0.34, 0.35), (-0.34, 0.35)]), box(0.1, 0.25, 0.04, dy=0.6))
    return union(arrow, horseshoe(-0.35))


def dismount():
    """An arrow up off a horseshoe: get off."""
    arrow = union(polygon([(0.0, 0.9), (0.34, 0.5), (-0.34, 0.5)]), box(0.1, 0.25, 0.04, dy=0.28))
    return union(arrow, horseshoe(-0.4))


def magic():
    """A wand with a sparkle."""
    wand = capsule(-0.7, -0.7, 0.1, 0.1, 0.1)
    return union(wand, star(0.35, 0.35, 0.5, 0.16, 4), star(-0.45, 0.5, 0.22, 0.07, 4),
                 star(0.6, -0.35, 0.18, 0.06, 4))


def coin_mark():
    return cut(circle(0.8), union(cut(circle(0.62), circle(0.5)), star(0, 0, 0.36, 0.15, 5)))


def home():
    roof = polygon([(0.0, 0.85), (0.88, 0.05), (-0.88, 0.05)])
    body = box(0.58, 0.4, 0.06, dy=-0.4)
    return cut(union(roof, body), box(0.16, 0.26, 0.08, dy=-0.55))


def restart():
    arc = ring_arc(0.55, 0.13, math.pi * 0.62, math.pi * 2.35)
    head = polygon([(-0.52, 0.2), (-0.05, 0.68), (-0.62, 0.88)])
    return union(arc, move(head, 0.0, -0.02))


def next_arrow():
    return polygon([(-0.45, 0.75), (0.7, 0.0), (-0.45, -0.75)])


def back_arrow():
    return union(polygon([(-0.75, 0.0), (-0.1, 0.62), (-0.1, -0.62)]), box(0.45, 0.17, 0.06, dx=0.25))


def close():
    return union(capsule(-0.55, -0.55, 0.55, 0.55, 0.15), capsule(-0.55, 0.55, 0.55, -0.55, 0.15))


def speaker():
    return union(box(0.16, 0.22, 0.04, dx=-0.6), polygon([(-0.5, 0.2), (-0.08, 0.6), (-0.08, -0.6),
                                                           (-0.5, -0.2)]))


def sound():
    waves = union(ring_arc(0.32, 0.08, -0.8, 0.8, dx=-0.02), ring_arc(0.62, 0.08, -0.8, 0.8, dx=-0.02))
    return union(speaker(), waves)


def music():
    heads = union(circle(0.22, -0.42, -0.52), circle(0.22, 0.48, -0.38))
    stems = union(box(0.07, 0.55, 0.02, -0.27, 0.02), box(0.07, 0.55, 0.02, 0.63, 0.16))
    beam = polygon([(-0.34, 0.62), (0.7, 0.78), (0.7, 0.54), (-0.34, 0.38)])
    return union(heads, stems, beam)


def vibration():
    phone = cut(box(0.3, 0.62, 0.1), box(0.18, 0.46, 0.04, dy=0.03))
    zigzag = []
    for side in (-1, 1):
        x = side * 0.55
        zigzag += [capsule(x, 0.4, x + side * 0.16, 0.2, 0.06), capsule(x + side * 0.16, 0.2, x, 0.0, 0.06),
                   capsule(x, 0.0, x + side * 0.16, -0.2, 0.06), capsule(x + side * 0.16, -0.2, x, -0.4, 0.06)]
    return union(phone, *zigzag)


def pause():
    return union(box(0.17, 0.62, 0.09, dx=-0.3), box(0.17, 0.62, 0.09, dx=0.3))


def hand_pick():
    """An open hand reaching down: pick up."""
    palm = box(0.36, 0.32, 0.16, dy=-0.15)
    fingers = union(*[capsule(x, 0.05, x, 0.6 - abs(x) * 0.3, 0.1) for x in (-0.27, -0.09, 0.09, 0.27)])
    thumb = capsule(-0.36, -0.2, -0.65, 0.15, 0.1)
    return union(palm, fingers, thumb)


def laser():
    beam = box(0.7, 0.08, 0.08, dx=0.1)
    burst = star(-0.62, 0.0, 0.34, 0.12, 6)
    return union(beam, burst, star(0.6, 0.4, 0.16, 0.05, 4), star(0.5, -0.45, 0.14, 0.05, 4))


def fly():
    """A wing."""
    feathers = union(*[capsule(-0.5, -0.2, -0.5 + 1.1 * math.cos(a), -0.2 + 1.1 * math.sin(a) * 0.8, 0.1)
                       for a in (0.25, 0.6, 0.95)])
    return union(feathers, circle(0.2, -0.5, -0.25))


def door():
    frame = cut(box(0.5, 0.8, 0.2, dy=-0.05), box(0.36, 0.66, 0.14, dy=-0.05))
    return union(frame, box(0.28, 0.6, 0.1, dy=-0.1), circle(0.08, 0.16, -0.1))


def rocks():
    return union(box(0.3, 0.2, 0.18, -0.45, -0.5), box(0.28, 0.18, 0.16, 0.05, -0.05),
                 box(0.26, 0.17, 0.15, 0.5, 0.45))


def trophy():
    cup = polygon([(-0.55, 0.7), (0.55, 0.7), (0.3, 0.0), (-0.3, 0.0)])
    handles = union(ring_arc(0.25, 0.07, math.pi * 0.5, math.pi * 1.5, dx=-0.5, dy=0.42),
                    ring_arc(0.25, 0.07, -math.pi * 0.5, math.pi * 0.5, dx=0.5, dy=0.42))
    return union(cup, handles, box(0.08, 0.2, 0.02, dy=-0.15), box(0.4, 0.1, 0.05, dy=-0.55),
                 box(0.25, 0.1, 0.04, dy=-0.35))


def lock():
    """A padlock: its shackle over a rounded body with a keyhole."""
    shackle = ring_arc(0.34, 0.1, 0.0, math.pi, dy=0.12)
    legs = union(box(0.1, 0.14, 0.02, dx=-0.34, dy=0.02), box(0.1, 0.14, 0.02, dx=0.34, dy=0.02))
    keyhole = union(circle(0.12, dy=-0.3), box(0.05, 0.14, 0.02, dy=-0.44))
    return union(shackle, legs, cut(box(0.56, 0.42, 0.12, dy=-0.38), keyhole))


def play():
    return polygon([(-0.45, 0.75), (0.75, 0.0), (-0.45, -0.75)])


ICONS = {
    "pause": pause(), "settings": gear(), "path": path(), "run": chevrons(2), "walk": walk(),
    "jump": jump(), "mount": mount(), "dismount": dismount(), "magic": magic(), "coin": coin_mark(),
    "home": home(), "restart": restart(), "next": next_arrow(), "back": back_arrow(), "close": close(),
    "sound": sound(), "music": music(), "vibration": vibration(), "star": star(0, -0.05, 0.9, 0.4, 5, 0.04),
    "pick": hand_pick(), "laser": laser(), "fly": fly(), "door": door(), "rocks": rocks(),
    "trophy": trophy(), "play": play(), "lock": lock(),
}

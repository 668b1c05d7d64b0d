"""Every sound effect and ambient bed of the game, by the name of its file. Each
recipe returns samples; the beds loop, so they are faded or wrapped at their ends."""
from . import dsp, instruments as ins
from .dsp import band, brown, concat, decay, envelope, gain, lowpass, mix, noise, sine, tremolo


def notes(voice, names, step, last, **kw):
    """A run of notes `step` seconds apart, the last one held `last` seconds."""
    out = []
    for i, midi in enumerate(names):
        out.append([0.0] * dsp.samples(step * i) + list(voice(midi, last if i == len(names) - 1 else step * 3, **kw)))
    return mix(*out)


def loop_bed(x, seconds):
    """A bed that loops: its last `seconds` cross-fade into its start."""
    n, k = len(x), dsp.samples(seconds)
    body = x[:n - k]
    for i in range(k):
        t = i / k
        body[i] = body[i] * t + x[n - k + i] * (1 - t)
    return body


# Interface.
def button():
    return gain(decay(sine(1200.0, 0.06), 0.015), 0.5)


def panel_pop():
    """A soft rising 'bloop' as a panel springs open."""
    return gain(decay(sine((380.0, 900.0), 0.12), 0.05, 0.004), 0.5)


def type_tick():
    """One key of the story's typewriter: a tiny dry click."""
    return gain(decay(mix(band(noise(0.03, 21), 3000, 2000), gain(sine(1900.0, 0.03), 0.3)), 0.005, 0.0005), 0.35)


def coin_land():
    """A coin landing on the counter: two bright metallic pings."""
    a = ins.pluck(88, 0.25, bright=1.6)
    b = ins.pluck(93, 0.35, bright=1.6)
    return gain(mix(list(a), [0.0] * dsp.samples(0.06) + list(b)), 0.55)


def alarm():
    """The countdown's alarm: three urgent two-tone beeps."""
    beep = concat(envelope(ins_square(988, 0.09), 0.003, 0.01), envelope(ins_square(784, 0.09), 0.003, 0.02))
    gap = [0.0] * dsp.samples(0.07)
    return gain(concat(beep, gap, beep, gap, beep), 0.35)


def ins_square(hz, seconds):
    return lowpass(dsp.square(float(hz), seconds), 3500)


# Outcomes.
def game_complete():
    return gain(notes(ins.pluck, (72, 76, 79, 84), 0.15, 0.9), 0.8)


def level_failed():
    a = envelope(dsp.triangle(392.0, 0.3), 0.005, 0.05)
    b = envelope(dsp.triangle(293.7, 0.6), 0.005, 0.4)
    return gain(concat(a, b), 0.6)


def game_over():
    x = lowpass(dsp.saw(110.0, 0.9), 900)
    return gain(envelope(x, 0.01, 0.5), 0.7)


# The rider and the horse.
def hoof(weight, seed, bright):
    """One hoof on turf: a dull thud with a little clop on top."""
    thud = decay(sine((150.0 * weight, 70.0 * weight), 0.12), 0.03, 0.001)
    clop = decay(band(noise(0.05, seed), 1400 * bright, 900), 0.012, 0.0005)
    return mix(gain(thud, 0.7), gain(clop, 0.6))


def footstep(seed):
    """A boot on grass: a soft brushed crunch."""
    swish = decay(band(noise(0.12, seed), 2200, 2400), 0.035, 0.006)
    return gain(mix(swish, gain(decay(sine(110.0, 0.08), 0.02), 0.4)), 0.6)


def jump():
    """The horse pushing off: a breathy whoosh rising."""
    air = band(noise(0.35, 31), 900, 900)
    return gain(envelope(tremolo(air, 4, 0.3), 0.12, 0.2), 0.6)


def land():
    """Four hooves coming down at once on the turf."""
    thump = decay(sine((120.0, 45.0), 0.3), 0.08, 0.001)
    dust = decay(band(noise(0.3, 33), 700, 900), 0.07, 0.004)
    return gain(mix(thump, gain(dust, 0.6)), 0.85)


# The Broken Starlight level.
def rock_break():
    """A rock cracking apart and its pieces splashing into the stream."""
    crack = decay(mix(band(noise(0.2, 41), 2400, 3000), gain(brown(0.2, 42), 0.8)), 0.04, 0.0005)
    splash = envelope(band(noise(0.5, 43), 1300, 1800), 0.02, 0.4)
    plop = decay(sine((600.0, 250.0), 0.12), 0.05)
    return gain(mix(crack, [0.0] * dsp.samples(0.22) + mix(gain(splash, 0.7), gain(plop, 0.5))), 0.85)


def hand_work():
    """Tugging and shaking the net: soft rustles in a shaking rhythm."""
    tug = lambda seed, t: envelope(band(noise(t, seed), 900, 800), 0.02, t * 0.6)
    return gain(concat(tug(51, 0.25), tug(52, 0.2), tug(53, 0.25), tug(54, 0.2)), 0.7)


def laser():
    """The laser's hum: two bright tones with a slow shimmer, held while fired."""
    x = mix(sine(660.0, 3.0), gain(sine(990.0, 3.0), 0.7), gain(sine(1322.0, 3.0), 0.15))
    return gain(loop_bed(tremolo(x, 7.0, 0.4), 0.1), 0.3)


def net_explosion():
    """The net bursting: a deep thump under a sparkling rising chime."""
    thump = envelope(lowpass(brown(0.6, 61), 600), 0.002, 0.5)
    chime = notes(ins.pluck, (84, 88, 91, 96), 0.06, 0.5)
    return gain(mix(thump, gain(chime, 0.7)), 0.9)


def stick_pick():
    return gain(notes(ins.pluck, (88, 95), 0.12, 0.3), 0.7)


def stick_drop():
    return gain(decay(dsp.triangle(180.0, 0.15), 0.04), 0.8)


def glow_hum():
    x = mix(*[gain(sine(dsp.note_hz(m), 4.0), 0.33) for m in (76, 83, 80)])
    return gain(loop_bed(tremolo(x, 3.0, 0.3), 0.5), 0.3)


def star_chime():
    return gain(notes(ins.pluck, (83, 88, 92, 95), 0.15, 0.8), 0.8)


def flower_bloom():
    return gain(tremolo(notes(ins.pluck, (79, 84, 88, 91), 0.25, 1.2), 6, 0.3), 0.6)


def thorns_snare():
    rustle = envelope(tremolo(band(brown(1.2, 71), 1200, 1200), 11, 0.7), 0.05, 0.4)
    moan = envelope(lowpass(dsp.saw((140.0, 70.0), 1.0), 500), 0.05, 0.6)
    return gain(mix(rustle, moan), 0.7)


# The witch level.
def door_creak():
    x = lowpass(tremolo(dsp.saw((520.0, 240.0), 0.9), 18, 0.7), 2200)
    return gain(envelope(x, 0.05, 0.3), 0.35)


def witch_cackle():
    hoots = [envelope(dsp.square((980.0 - 60 * i, 760.0 - 60 * i), 0.14 if i < 4 else 0.3), 0.005, 0.05)
             for i in range(5)]
    return gain(lowpass(tremolo(concat(*hoots), 30, 0.4), 2400), 0.3)


# Ambient beds: each loops for as long as its level plays.
def stream():
    """The stream running over its stones: a soft burbling rush."""
    x = tremolo(tremolo(band(noise(4.6, 81), 700, 1000), 3.1, 0.35), 0.7, 0.25)
    bubbles = [0.0] * len(x)
    for k in range(14):
        at = dsp.samples(0.3 * k + 0.11 * (k % 3))
        dsp.add_into(bubbles, at, gain(decay(sine((500.0 + 70 * (k % 5), 900.0 + 90 * (k % 4)), 0.06), 0.02), 0.12))
    return gain(loop_bed(mix(x, bubbles), 0.6), 0.9)


def gorge_wind():
    x = tremolo(band(brown(6.6, 91), 380, 520), 0.3, 0.6)
    return gain(loop_bed(x, 0.6), 0.6)


def night_whispers():
    """A breeze through the willow, rising and falling, with crickets far off."""
    breeze = tremolo(band(noise(6.4, 101), 500, 600), 0.35, 0.6)
    crickets = gain(tremolo(tremolo(sine(4400.0, 6.4), 18, 1.0), 0.5, 0.9), 0.05)
    return gain(loop_bed(mix(breeze, crickets), 0.4), 0.8)


def meadow():
    """A summer meadow: a light breeze and birds chirping here and there."""
    breeze = gain(tremolo(band(noise(8.5, 111), 600, 700), 0.2, 0.5), 0.35)
    birds = [0.0] * len(breeze)
    for k, (at, base) in enumerate(((0.4, 3200), (1.1, 3600), (2.6, 2900), (3.3, 3400), (5.0, 3800),
                                    (5.35, 3800), (6.7, 3100), (7.4, 3500))):
        for j in range(2 + k % 3):
            chirp = decay(sine((base * 1.0, base * 1.35), 0.08), 0.03, 0.004)
            dsp.add_into(birds, dsp.samples(at + 0.1 * j), gain(chirp, 0.12))
    return gain(loop_bed(mix(breeze, birds), 0.5), 0.8)


# name: (recipe, peak). The name is the clip's file name and, where a table plays it,
# its entry; each clip is scaled to its peak, so none clips and the quiet ones stay so.
EFFECTS = {
    "Button": (button, 0.5), "PanelPop": (panel_pop, 0.5), "TypeTick": (type_tick, 0.35),
    "CoinLand": (coin_land, 0.7), "Alarm": (alarm, 0.8),
    "GameComplete": (game_complete, 0.85), "LevelFailed": (level_failed, 0.7), "GameOver": (game_over, 0.7),
    "HoofWalk": (lambda: hoof(0.9, 1, 0.8), 0.6), "HoofTrot": (lambda: hoof(1.0, 2, 1.0), 0.7),
    "HoofGallop": (lambda: hoof(1.15, 3, 1.2), 0.85), "Footstep": (lambda: footstep(4), 0.5),
    "Jump": (jump, 0.6), "Land": (land, 0.85),
    "RockBreak": (rock_break, 0.85), "HandWork": (hand_work, 0.6), "Laser": (laser, 0.5),
    "NetExplosion": (net_explosion, 0.9), "StickPick": (stick_pick, 0.7), "StickDrop": (stick_drop, 0.8),
    "GlowHum": (glow_hum, 0.35), "StarChime": (star_chime, 0.8), "FlowerBloom": (flower_bloom, 0.7),
    "ThornsSnare": (thorns_snare, 0.75), "DoorCreak": (door_creak, 0.5), "WitchCackle": (witch_cackle, 0.5),
    "Stream": (stream, 0.6), "GorgeWind": (gorge_wind, 0.5), "NightWhispers": (night_whispers, 0.5),
    "Meadow": (meadow, 0.5),
}

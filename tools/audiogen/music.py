"""The music loops: a chord progression per section, a melody over it that varies
each time a section comes back, a bass, and a soft beat. Rendered into a buffer of
exactly the loop's length, with every note's tail wrapped round to the start, so the
loop joins without a seam."""
import random

from . import dsp, instruments

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)

# Rhythm cells of one 4/4 bar in eighths: (start, length) of each melody note.
CELLS = (
    ((0, 2), (2, 2), (4, 3)),
    ((0, 1), (1, 1), (2, 2), (4, 2), (6, 2)),
    ((0, 3), (3, 1), (4, 4)),
    ((0, 2), (2, 1), (3, 1), (4, 2), (6, 1), (7, 1)),
    ((0, 4), (4, 2), (6, 2)),
    ((1, 1), (2, 2), (4, 1), (5, 3)),
)
# The last bar of a phrase comes to rest on a long note.
CADENCE = ((0, 2), (2, 2), (4, 4))


class Mood:
    """One scene's loop. `sections` maps a letter to its chords (scale degrees, one a
    bar); `form` is the order they play in; `beat` gives the drums of one bar in
    sixteenths: K kick, S shaker, s soft shaker, R rim, . rest."""

    def __init__(self, name, bpm, root, scale, sections, form, beat, voice, seed, counter=None):
        self.name, self.bpm, self.root, self.scale = name, bpm, root, scale
        self.sections, self.form, self.beat, self.voice, self.seed = sections, form, beat, voice, seed
        self.counter = counter

    def beat_samples(self):
        return dsp.RATE * 60 // self.bpm

    def bars(self):
        return sum(len(self.sections[s[0]]) for s in self.form)

    def seconds(self):
        return self.bars() * 4 * self.beat_samples() / dsp.RATE

    def parameters(self):
        return {k: v for k, v in vars(self).items()}


def scale_note(mood, degree, octave=0):
    """The MIDI note of scale `degree` (any integer) above the mood's root."""
    o, d = divmod(degree, 7)
    return mood.root + 12 * (o + octave) + mood.scale[d]


def triad(degree):
    return (degree, degree + 2, degree + 4)


def melody_bar(rng, chord, previous, cadence):
    """Scale degrees and eighth-note rhythm of one bar: chord tones on the strong
    eighths, steps in between, never far from the last note."""
    cell = CADENCE if cadence else CELLS[rng.randrange(len(CELLS))]
    notes = []
    for start, length in cell:
        if start % 4 == 0 or cadence:
            tones = [t + 7 * o for t in chord for o in (0, 1)]
            pick = min(tones, key=lambda t: (abs(t - previous) + rng.random() * 3))
        else:
            pick = previous + rng.choice((-2, -1, -1, 1, 1, 2))
        pick = max(5, min(16, pick))
        notes.append((start, length, pick))
        previous = pick
    if cadence:
        notes[-1] = (notes[-1][0], notes[-1][1], min((t + 7 for t in chord), key=lambda t: abs(t - previous)))
    return notes, notes[-1][2]


def melodies(mood):
    """The melody of every played section. A section's first playing sets its tune;
    each return keeps its odd bars and writes new even ones (and a new cadence), so
    a listener hears the theme again, changed."""
    themes, out, previous = {}, [], 9
    for play, section in enumerate(mood.form):
        chords = mood.sections[section[0]]
        base = themes.get(section[0])
        rng = random.Random("%s-%d-%s" % (mood.name, mood.seed, section))
        bars = []
        for i, degree in enumerate(chords):
            cadence = i == len(chords) - 1
            if base is not None and i % 2 == 0 and not cadence:
                notes = base[i]
                previous = notes[-1][2]
            else:
                notes, previous = melody_bar(rng, triad(degree), previous, cadence)
            bars.append(notes)
        themes.setdefault(section[0], bars)
        out.append(bars)
    return out


def render(mood):
    beat = mood.beat_samples()
    eighth, sixteenth, bar = beat // 2, beat // 4, beat * 4
    length = mood.bars() * bar
    out = [0.0] * length
    melody = [0.0] * length
    voice = instruments.VOICES[mood.voice]
    at = 0
    for section, bars in zip(mood.form, melodies(mood)):
        chords = mood.sections[section[0]]
        for degree, notes in zip(chords, bars):
            chord = tuple(scale_note(mood, d, -1) for d in triad(degree))
            dsp.add_into(out, at, list(instruments.pad(chord, bar * 1.15 / dsp.RATE)))
            low = scale_note(mood, degree, -2)
            for step, midi in ((0, low), (4, low), (6, low + 7 if degree % 7 != 6 else low)):
                dsp.add_into(out, at + step * eighth, [v * 0.55 for v in instruments.bass(midi, 1.6 * eighth / dsp.RATE)])
            for start, length8, degree_m in notes:
                note = voice(scale_note(mood, degree_m, 0), length8 * eighth / dsp.RATE + 0.25)
                dsp.add_into(melody, at + start * eighth, list(note))
            if mood.counter and section[0] in mood.counter:
                for k in range(8):
                    if k % 3 != 1:
                        d = triad(degree)[k % 3] + 7
                        dsp.add_into(out, at + k * eighth, [v * 0.12 for v in instruments.marimba(scale_note(mood, d, -1), 0.3)])
            for k, hit in enumerate(mood.beat):
                where = at + k * sixteenth
                if hit == "K":
                    dsp.add_into(out, where, [v * 0.5 for v in instruments.kick()])
                elif hit in "Ss":
                    dsp.add_into(out, where, [v * (0.09 if hit == "S" else 0.05) for v in instruments.shaker(k % 4)])
                elif hit == "R":
                    dsp.add_into(out, where, [v * 0.12 for v in instruments.rim()])
            at += bar
    # The melody with a soft echo three eighths behind it.
    dsp.add_into(out, 0, [v * 0.42 for v in melody])
    dsp.add_into(out, 3 * eighth, [v * 0.13 for v in melody])
    return dsp.normalize(out, 0.8)


MOODS = {
    # The menu: a calm, bright tune in F major.
    "MenuMusic": Mood("MenuMusic", 90, 65, MAJOR,
                      {"A": (0, 5, 3, 4), "B": (3, 4, 2, 5), "C": (5, 3, 0, 4)},
                      ("A", "A2", "B", "A3", "C", "B2"), "S.s.R.s.S.s.R.s.", "pluck", 3,
                      counter="BC"),
    # The quest levels: livelier, in G major, with a fuller beat.
    "GameplayMusic": Mood("GameplayMusic", 105, 67, MAJOR,
                          {"A": (0, 4, 5, 3), "B": (3, 0, 3, 4), "C": (5, 2, 3, 4)},
                          ("A", "A2", "B", "A3", "C", "B2", "A4"), "K.s.R.sSK.s.R.sS", "marimba", 5,
                          counter="AB"),
    # The witch's house: slow and a little mysterious, in D minor.
    "WitchMusic": Mood("WitchMusic", 84, 62, MINOR,
                       {"A": (0, 5, 3, 4), "B": (5, 6, 0, 4), "C": (3, 0, 5, 4)},
                       ("A", "A2", "B", "C", "B2", "A3"), "K...s...R...s.s.", "pluck", 11,
                       counter="C"),
}

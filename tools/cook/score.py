"""Reads the notation in which the tracks of a sound are written (see docs/content.md)."""

import dataclasses
import re

NOTE = re.compile(r"([A-G])([#b]?)(\d)")
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
ACCIDENTALS = {"b": -1, "": 0, "#": 1}
CONCERT_A = 440

WORD = re.compile(r"(?P<name>.+?)(?P<mark>[!?]?)(\*(?P<times>\d+))?")
FORCES = {"!": 1.4, "": 1.0, "?": 0.55}


@dataclasses.dataclass
class Stroke:
    """A note or a chord."""

    step: int
    steps: int
    pitches: tuple[float, ...]  # hertz
    force: float


def pitch(note):
    if note == "x":  # for instruments without one
        return CONCERT_A
    match = NOTE.fullmatch(note)
    if not match:
        raise ValueError(f"neither a note nor a phrase: {note}")
    letter, accidental, octave = match.groups()
    semitones = SEMITONES_FROM_A[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) - 4)
    return CONCERT_A * 2 ** (semitones / 12)


def spelled_out(text, phrases, force=1.0):
    """Yields every word with its force, phrases and repeats written out."""
    for word in text.split():
        match = WORD.fullmatch(word)
        name, marked = match["name"], force * FORCES[match["mark"]]
        for _ in range(int(match["times"] or 1)):
            if name in phrases:
                yield from spelled_out(phrases[name], phrases, marked)
            else:
                yield name, marked


def read(text, phrases, bar):
    """Returns the strokes of a track, and its length in steps."""
    strokes = []
    step = 0
    for word, force in spelled_out(text, phrases):
        if word == "|":
            if step % bar:
                raise ValueError(f"bar {step // bar + 1} is closed after {step % bar} of {bar} steps")
            continue
        if word == "-":
            if not strokes or strokes[-1].step + strokes[-1].steps != step:
                raise ValueError(f"no note to hold at step {step + 1}")
            strokes[-1].steps += 1
        elif word != ".":
            strokes.append(Stroke(step, 1, tuple(map(pitch, word.split("+"))), force))
        step += 1
    return strokes, step

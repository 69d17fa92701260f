"""Notes written as text: "C5 E5 G5 - . F#5", one step each; "-" holds the note and "." is a rest."""

import re
from dataclasses import dataclass

from samples.engine.recipe import Recipe
from samples.kit.synth import BASS, HARP, HISS, Instrument, Tone, loop

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_of(note: str) -> float:
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    semitone = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


def notes(text: str, step: float, instrument: Instrument, start: float = 0, volume: float = 1) -> list[Tone]:
    tones = []
    for index, word in enumerate(text.replace("|", " ").split()):
        if word == "-":
            tones[-1] = tones[-1]._replace(seconds=tones[-1].seconds + step)
        elif word != ".":
            tones.append(Tone(start + index * step, step, pitch_of(word), instrument, volume))
    return tones


@dataclass(frozen=True)
class Tune:
    """A melody in eighth notes with "|" between its bars, over one chord ("C", "Am") a bar."""

    instrument: Instrument
    beats_a_minute: int
    chords: str
    melody: str

    def recording(self) -> Recipe:
        """The tune with bass, broken chords and a shaker, as a seamless loop."""
        step = 30 / self.beats_a_minute
        bars = [bar.split() for bar in self.melody.split("|")]
        steps = len(bars[0])
        if any(len(bar) != steps for bar in bars):
            raise ValueError(f"bars of unequal length in {self.melody}")
        tones = notes(self.melody, step, self.instrument)
        for index, (chord, _) in enumerate(zip(self.chords.split(), bars, strict=True)):
            tones += _accompaniment(chord, index * steps * step, step, steps)
        return loop(tones, len(bars) * steps * step)


def _accompaniment(chord: str, start: float, step: float, steps: int) -> list[Tone]:
    root = pitch_of(chord.removesuffix("m") + "3")
    third, fifth = (root * 2 ** (semitones / 12) for semitones in (3 if chord.endswith("m") else 4, 7))
    half = steps // 2
    tones = [Tone(start, 2 * step, root / 2, BASS, 0.6), Tone(start + half * step, 2 * step, fifth / 2, BASS, 0.45)]
    for index in range(steps):
        time = start + index * step
        tones.append(Tone(time, step, (root, fifth, third * 2, fifth)[index % half], HARP, 0.2))
        tones.append(Tone(time, 0.05, 6000, HISS, 0.09 if index % 2 else 0.04))
    return tones

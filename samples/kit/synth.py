"""A small synthesiser, and the narrator."""

import array
import functools
import math
import random
from pathlib import Path
from typing import NamedTuple

from samples.engine.recipe import recipe, run

RATE = 32000
RAW_INPUT = ("-t", "f32", "-r", RATE, "-c", 1, "-")


class Instrument(NamedTuple):
    """Partials are (multiple of the pitch, loudness, decay per second). Without any, it is filtered noise."""

    partials: tuple[tuple[float, float, float], ...]
    attack: float = 0.004
    ring: float = 0.25


MARIMBA = Instrument(((1, 1, 6), (4, 0.3, 22), (9.2, 0.06, 45)))
MUSIC_BOX = Instrument(((1, 1, 3), (2, 0.25, 5), (5.4, 0.1, 14)), ring=0.7)
BELL = Instrument(((1, 1, 3.5), (2.76, 0.28, 7), (5.4, 0.12, 12)), ring=0.6)
HARP = Instrument(((1, 1, 3.5), (2, 0.45, 6), (3, 0.2, 9), (4, 0.08, 13)), ring=0.45)
BANJO = Instrument(((1, 0.7, 6), (2, 0.6, 8), (3, 0.45, 10), (4, 0.3, 13), (6, 0.12, 18)), ring=0.12)
STEEL_DRUM = Instrument(((1, 1, 4.5), (2.005, 0.55, 5), (3.01, 0.25, 9)), attack=0.012)
FLUTE = Instrument(((1, 0.7, 0.7), (2, 0.14, 1), (3, 0.05, 1.5)), attack=0.045, ring=0.06)
BASS = Instrument(((1, 1, 3), (2, 0.4, 5), (3, 0.12, 8)), attack=0.01, ring=0.05)
BLIP = Instrument(((1, 1, 9),), attack=0.003, ring=0.02)
HISS = Instrument((), attack=0.003, ring=0)
WIND = Instrument((), attack=0.12, ring=0)


class Tone(NamedTuple):
    """A pitch in hertz that glides to `glide` times itself; for noise, the pitch is how bright it is."""

    start: float
    seconds: float
    pitch: float
    instrument: Instrument
    volume: float = 1
    glide: float = 1


@recipe(".ogg")
def effect(target: Path, tones: list[Tone], peak_decibels: float = -6):
    seconds = max(tone.start + tone.seconds + tone.instrument.ring for tone in tones) + 0.08
    run("sox", "-R", *RAW_INPUT, "-C", 4, target, "reverb", 18, "norm", peak_decibels, feed=_mixed(tones, seconds))


@recipe(".ogg")
def loop(target: Path, tones: list[Tone], seconds: float):
    # Played twice and the first pass cut off, so that the end's echo is there at the start.
    steps = ("reverb", 42, "trim", seconds, "norm", -11)
    run("sox", "-R", *RAW_INPUT, "-C", 3, target, *steps, feed=_mixed(tones, seconds) * 2)


@recipe(".ogg")
def speech(target: Path, text: str, at_most_seconds: float = math.inf):
    """English, spoken by the narrator; faster if it would take longer than allowed."""
    spoken = target.with_suffix(".wav")
    try:
        run("flite", "-voice", "rms", "--setf", "duration_stretch=1.05", "--setf", "int_f0_target_mean=118",
            "--setf", "int_f0_target_stddev=22", "-t", text, "-o", spoken)  # fmt: skip
        tempo = max(1, float(run("sox", "--info", "-D", spoken)) / at_most_seconds)
        run(
            "sox",
            "-R",
            spoken,
            "-C",
            4,
            target,
            "gain",
            -6,
            "tempo",
            "-s",
            tempo,
            "rate",
            RATE,
            "treble",
            3,
            "norm",
            -2,
        )
    finally:
        spoken.unlink(missing_ok=True)


def _mixed(tones: list[Tone], seconds: float) -> bytes:
    """What rings on past the end wraps round to the start."""
    track = [0.0] * round(seconds * RATE)
    for tone in tones:
        samples = _samples(tone.instrument, tone.pitch, tone.seconds, tone.glide)
        for index, sample in enumerate(samples, round(tone.start * RATE) - len(track)):
            track[index] += sample * tone.volume
    scale = 0.4 / max(map(abs, track))
    return array.array("f", (sample * scale for sample in track)).tobytes()


@functools.lru_cache(maxsize=128)
def _samples(instrument: Instrument, pitch: float, seconds: float, glide: float) -> list[float]:
    length = seconds + instrument.ring
    chance = random.Random(pitch)
    samples, phase, noise = [], 0.0, 0.0
    for index in range(int(length * RATE)):
        time = index / RATE
        step = math.tau * pitch * glide ** (time / length) / RATE
        phase += step
        if instrument.partials:
            value = sum(
                loudness * math.sin(multiple * phase) * math.exp(-decay * time)
                for multiple, loudness, decay in instrument.partials
                if multiple * step < math.pi
            )
            release = min(1, (length - time) / instrument.ring)
        else:
            value = noise = noise + min(1, step) * (chance.uniform(-1, 1) - noise)
            release = (1 - time / length) ** 2
        samples.append(value * min(1, time / instrument.attack) * release)
    return samples

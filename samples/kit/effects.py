"""The sound effects. Each is shipped as sounds/NAME.ogg, and a page record can name it with `effect_sound`."""

from samples.kit.music import notes
from samples.kit.synth import BELL, BLIP, FLUTE, HARP, HISS, MARIMBA, MUSIC_BOX, STEEL_DRUM, WIND, Tone, effect


def _rocket(start: float, bang: float) -> list[Tone]:
    whistle = Tone(start, 0.3, 700, FLUTE, 0.15, glide=2.6)
    crackle = [Tone(start + 0.45 + 0.045 * index, 0.03, 5000 + index, HISS, 0.4 - 0.035 * index) for index in range(9)]
    return [whistle, Tone(start + 0.33, 0.6, bang, HISS, 2.4, glide=0.25), *crackle]


EFFECTS = {
    "click": effect([Tone(0, 0.05, 620, BLIP, glide=1.6), Tone(0, 0.015, 3000, HISS, 0.3)], -9),
    "tick": effect([Tone(0, 0.02, 1300, BLIP), Tone(0, 0.012, 4000, HISS, 0.6)], -14),
    "pop": effect([Tone(0, 0.09, 280, BLIP, glide=4)]),
    "boing": effect([Tone(0, 0.26, 190, BLIP, glide=3.4)], -9),
    "flip": effect([Tone(0, 0.13, 700, HISS, glide=6), Tone(0.07, 0.05, 520, BLIP, 0.5, glide=1.5)], -9),
    "unflip": effect([Tone(0, 0.13, 3500, HISS, glide=0.2), Tone(0.07, 0.05, 520, BLIP, 0.5, glide=0.7)], -10),
    "whoosh": effect([Tone(0, 0.38, 300, WIND, glide=9)], -12),
    "whoosh_out": effect([Tone(0, 0.38, 2400, WIND, glide=0.12)], -12),
    "popup": effect(notes("G4 C5 G5", 0.06, MARIMBA)),
    "right": effect(notes("C5 E5 G5 C6 -", 0.085, MARIMBA) + notes("E6", 0.2, BELL, 0.26, 0.4)),
    "wrong": effect(notes("E4 - C4 - -", 0.09, STEEL_DRUM), -10),
    "star": effect(notes("G5 D6 G6", 0.07, BELL)),
    "sparkle": effect(notes("E6 G6 C7 A6 E7 C7", 0.055, MUSIC_BOX), -11),
    "points": effect(notes("C5 D5 E5 G5 A5 C6 D6 E6", 0.05, MARIMBA), -9),
    "progress": effect(notes("G5 C6", 0.08, MARIMBA), -9),
    "fill": effect([Tone(0.07 * index, 0.06, 260 * 1.11**index, BLIP, glide=1.9) for index in range(9)], -9),
    "magic": effect(notes("C4 E4 G4 B4 D5 E5 G5 B5 D6 G6 -", 0.05, HARP), -8),
    "record": effect(notes("E5 A5", 0.09, FLUTE), -10),
    "spin": effect([Tone(0, 0.7, 250, WIND, 1.5, glide=8), *notes("C5 E5 G5 C6", 0.08, MARIMBA, volume=0.4)], -9),
    "ding": effect(notes("C6 -", 0.15, BELL) + notes("G5 -", 0.15, BELL, volume=0.6), -8),
    "fanfare": effect(
        notes("G4 C5 E5 G5 - E5 G5 - - -", 0.12, STEEL_DRUM)
        + notes("E4 G4 C5 E5 - C5 C6 - - -", 0.12, BELL, volume=0.5)
    ),
    "fireworks": effect(
        _rocket(0, 900) + _rocket(0.45, 1300) + _rocket(0.85, 700) + notes("C6 E6 G6 C7", 0.1, BELL, 1.2, 0.3)
    ),
}

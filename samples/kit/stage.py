"""Directs a world's cast through a film, one narrated line after another."""

import math
import re

from samples.engine.recipe import Recipe
from samples.kit.effects import EFFECTS
from samples.kit.film import FRAME_RATE, Cue, Sprite, eased, film, hops, sprite, wave
from samples.kit.palette import INK, WHITE, lighter
from samples.kit.posters import FLOAT_HEIGHT, figure, rim_of
from samples.kit.scenery import HEIGHT, WIDTH
from samples.kit.stock import FULL_STAR
from samples.kit.svg import Picture, circle, radial, rect, shadowed, stroke
from samples.kit.symbols import FEET, emoji, ground_shadow
from samples.kit.synth import speech
from samples.kit.widgets import LETTER_WIDTH, label, portrait, title
from samples.tables.words import WORDS, Word
from samples.tables.worlds import Character, World

STAGE_FLOOR = 900
PLACES = (770, 1150, 400, 1520)
LETTERS_A_SECOND = 12
ENTRY_HOPS = 3


def starred_words(line: str) -> list[Word]:
    return [WORDS[text] for text in re.findall(r"\*(\w+)\*", line)]


def heading(text: str, world: World) -> Picture:
    return Picture(1560, 240, shadowed(title(text, 780, 110, 160, rim_of(world), width=1460), 6, 5))


class Stage:
    def __init__(self, world: World, places: dict[Character, float] | None = None):
        """Those who are given places are there from the start. Without any, each comes on when first named."""
        self.time = 0.0
        self._world = world
        self._places = places or dict(zip(world.cast, PLACES))
        self._entries = dict.fromkeys(places or (), -ENTRY_HOPS)
        self._hops = {character: [] for character in self._places}
        self._props: list[Sprite] = []
        self._cues: list[Cue] = []

    @property
    def frame(self) -> int:
        return round(self.time * FRAME_RATE)

    def wait(self, seconds: float):
        self.time += seconds

    def sound(self, effect: str):
        self._cues.append(Cue(self.time, EFFECTS[effect], 0.6))

    def show(self, picture: Picture, x: float, y: float, seconds: float, delay: float = 0):
        window = (self.time + delay, self.time + seconds)
        self._props.append(sprite(picture, x, f"{y}+8*{wave(2.4, x)}", window=window))

    def keep(self, picture: Picture, x: float, y: float):
        """Shows a picture for the whole film."""
        self._props.append(sprite(picture, x, y))

    def hop(self, characters, count: int = 3):
        for index, character in enumerate(characters):
            start = self.time + 0.15 * index
            self._entries.setdefault(character, start)
            self._hops[character].append(hops(start, count))

    def announce(self, text: str, stay: float = 0):
        """Reads out a heading, and leaves it up for `stay` seconds more."""
        seconds = self._narrate(text) + stay
        self.show(heading(text, self._world), WIDTH / 2, 220, seconds)
        self.wait(seconds)

    def tell(self, line: str):
        text = line.replace("*", "")
        seconds = self._narrate(text)
        self.hop([character for character in self._places if re.search(rf"\b{character.name}\b", text)], ENTRY_HOPS)
        self._props.append(sprite(_caption(text), WIDTH / 2, 1000, window=(self.time, self.time + seconds)))
        for word in starred_words(line):
            self.show(self._word_bubble(word), WIDTH / 2, 290, seconds, delay=0.6)
            self._cues.append(Cue(self.time + 0.6, EFFECTS["pop"], 0.3))
        self.wait(seconds)

    def cheer(self, seconds: float):
        """Everybody jumps under a shower of stars; the time stays where it is."""
        self.hop(self._places, int(seconds * 2) - 1)
        for index, (x, y) in enumerate(((260, 400), (1660, 400), (560, 460), (1360, 460), (150, 170), (1770, 170))):
            self.show(FULL_STAR.resized(150), x, y, seconds, delay=0.12 * index)

    def finished(self, with_music: bool = True) -> Recipe:
        cast = [
            part
            for character in reversed(self._places)
            if character in self._entries
            for part in self._actor(character)
        ]
        music = self._world.tune.recording() if with_music else None
        return film(self.time, self._world.scene, self._drifters() + cast + self._props, self._cues, music)

    def _narrate(self, text: str) -> float:
        """Returns how long the line lasts, in whole seconds, so that every mark falls on a key frame."""
        seconds = math.ceil(len(text) / LETTERS_A_SECOND + 1.1)
        self._cues.append(Cue(self.time + 0.3, speech(text, seconds - 0.6)))
        return seconds

    def _actor(self, character: Character) -> list[Sprite]:
        place, size = self._places[character], character.size
        on_the_left = place < WIDTH / 2
        wing = -size if on_the_left else WIDTH + size
        x = f"{wing}+{place - wing}*{eased(self._entries[character], ENTRY_HOPS / 2)}"
        height = f"70*({'+'.join(self._hops[character]) or 0})"
        if character.floats:
            height += f"+{FLOAT_HEIGHT * 0.6}+18*{wave(3, place)}"
        room = round(size * 1.15)
        body = Picture(room, room, figure(character, room / 2, room / 2, size, flip=on_the_left))
        shadow = Picture(size, 72, ground_shadow(size / 2, 38, size))
        tilt = f"0.05*{wave(2, place)}"
        return [sprite(shadow, x, STAGE_FLOOR), sprite(body, x, f"{STAGE_FLOOR - size * FEET}-({height})", tilt)]

    def _drifters(self) -> list[Sprite]:
        # Whole turns in the length of the film, so that it can loop.
        period = self.time / max(1, round(self.time / 9))
        return [
            sprite(portrait(self._world.emblem, 84), f"{x}+110*{wave(period, x)}", f"{y}+36*{wave(period / 2, y)}")
            for x, y in ((330, HEIGHT * 0.3), (1420, HEIGHT * 0.44), (1700, HEIGHT * 0.14))
        ]

    def _word_bubble(self, word: Word) -> Picture:
        disc = circle(270, 225, 200, radial(WHITE, WHITE, lighter(self._world.colour, 0.72)), **stroke(WHITE, 14))
        lettering = title(word.text, 270, 425, 110, rim_of(self._world), width=480)
        return Picture(540, 510, shadowed(disc, 6, 6) + emoji(word.emoji, 270, 210, 280) + lettering)


def _caption(text: str) -> Picture:
    width = round(len(text) * LETTER_WIDTH * 64) + 90
    return Picture(width, 108, rect(2, 4, width - 4, 100, "#fffffff0", 50) + label(text, width / 2, 52, 68, INK))

"""The cards that lead to episodes and games, on the home and franchise pages."""

from typing import NamedTuple

from samples.kit.games import card_face, card_reverse
from samples.kit.palette import ORANGE, RAINBOW, RED, WHITE, YELLOW, lighter
from samples.kit.posters import feature_poster
from samples.kit.records import image
from samples.kit.stage import starred_words
from samples.kit.svg import Picture, circle, down, group, path, shadowed, stroke
from samples.kit.symbols import emoji
from samples.kit.widgets import sticker_picture, title
from samples.tables.stories import Story
from samples.tables.words import WORDS
from samples.tables.worlds import Character, World

WIDE, UPRIGHT = (900, 640), (560, 700)


class Teaser(NamedTuple):
    page_id: str
    world: World
    heading: str
    hero: Character
    prop: Picture

    def card(self, size: tuple[int, int]) -> dict:
        poster = feature_poster(self.world, self.heading, self.hero, self.prop, size)
        return image(f"card_{self.page_id.lower()}_{size[0]}", poster)


def story_teaser(story: Story) -> Teaser:
    lines = " ".join(step for step in story.steps if isinstance(step, str))
    hero = min(
        (character for character in story.world.cast if character.name in lines), key=lambda c: lines.index(c.name)
    )
    words = starred_words(lines)
    word = next((word for word in words if word.text in story.key), words[0])
    return Teaser(story.page_id, story.world, story.title, hero, sticker_picture(word.emoji))


def game_teasers(world: World) -> list[Teaser]:
    games = (("Memory", "Find the Pairs", _pair), ("Wheel", "Spin and Say", _wheel), ("Quiz", "Picture Quiz", _riddle))
    return [
        Teaser(world.page_id(kind), world, heading, hero, Picture(512, 512, prop(world)))
        for (kind, heading, prop), hero in zip(games, world.cast[1:])
    ]


def _pair(world: World) -> str:
    face = card_face(world, 420, 520, emoji("strawberry", 210, 255, 300))
    return group(card_reverse(world, 420, 520).at(0, 0, 320), 145, 240, turn=-14) + group(
        face.at(0, 0, 320), 370, 280, turn=12
    )


def _wheel(world: World) -> str:
    words = [word for word in WORDS.values() if word.topic == world.topics[0]]
    slices = "".join(
        group(
            path("M0 0L-110-190A220 220 0 0 1 110-190Z", lighter(colour, 0.35)) + emoji(word.emoji, 0, -142, 100),
            turn=60 * index,
        )
        for index, (colour, word) in enumerate(zip(RAINBOW, words))
    )
    hub = circle(0, 0, 36, YELLOW, **stroke(WHITE, 10)) + path("M-30-262H30L0-200Z", RED, **stroke(WHITE, 10))
    return group(shadowed(circle(0, 0, 238, WHITE)) + slices + hub, 256, 268)


def _riddle(world: World) -> str:
    balloon = path("M256 30C520 30 540 400 270 410L110 490L140 390C-40 320-10 30 256 30Z", WHITE)
    return shadowed(balloon) + title("?", 256, 215, 380, ORANGE, down(lighter(YELLOW), YELLOW))

"""Pictures made of a world and its cast."""

from samples.kit.palette import WHITE, darker, lighter
from samples.kit.scenery import HEIGHT, WIDTH
from samples.kit.svg import Picture, circle, clipped, down, shadowed
from samples.kit.symbols import FEET, emoji, ground_shadow
from samples.kit.widgets import card, sticker, title
from samples.tables.worlds import Character, World

GROUND = 930
FLOAT_HEIGHT = 130


def rim_of(world: World) -> str:
    """The colour around the world's lettering."""
    return darker(world.colour, 0.25)


def posed(character: Character, x: float, y: float = GROUND, scale: float = 1) -> str:
    """A character in a scene, facing its middle."""
    size = character.size * scale
    middle = y - size * FEET - (FLOAT_HEIGHT if character.floats else 0)
    return ground_shadow(x, y, size) + emoji(character.emoji, x, middle, size, flip=x < WIDTH / 2)


def group_photo(world: World) -> Picture:
    first, second, third, fourth = world.cast
    outer = posed(third, 430, 950, 1.05) + posed(fourth, 1490, 950, 1.05)
    return world.scene.plus(outer, posed(first, 770, 980, 1.25), posed(second, 1160, 980, 1.25))


def poster(picture: Picture, heading: str, world: World, width: int, height: int) -> Picture:
    """A scene on a card, under a heading."""
    lettering = title(heading, width / 2, height * 0.21, height * 0.17, rim_of(world), width=width * 0.8)
    return card(width, height, picture.covering(width, height) + lettering)


def hero_poster(world: World, width: int, height: int) -> Picture:
    """An upright card with the world's name and its first character."""
    lettering = title(world.name, width / 2, height * 0.2, width * 0.18, rim_of(world), width=width * 0.78)
    return card(width, height, _hero_scene(world, 1000).covering(width, height) + lettering)


def badge(world: World, size: int = 400) -> Picture:
    """A round window on the world's first character, with the world's name across it."""
    window = circle(200, 184, 156, WHITE)
    ring = shadowed(circle(200, 184, 176, WHITE), 6, 5) + circle(200, 184, 166, down(lighter(world.colour), world.colour))
    view = clipped(_hero_scene(world, 880).at(200, 160, 720), window)
    return Picture(400, 400, ring + view + title(world.name, 200, 340, 76, rim_of(world), width=370)).resized(size)


def world_logo(world: World) -> Picture:
    emblems = sticker(world.emblem, 85, 125, 125, turn=-14) + sticker(world.emblem, 1015, 125, 125, turn=14)
    lettering = title(world.name, 550, 120, 170, rim_of(world), down(WHITE, lighter(world.colour, 0.75)), 790)
    return Picture(1100, 260, emblems + shadowed(lettering, 6, 5))


def _hero_scene(world: World, ground: float) -> Picture:
    hero = world.cast[0]
    return world.scene.plus(posed(hero, WIDTH / 2, ground + hero.floats * FLOAT_HEIGHT / 2, HEIGHT * 0.54 / hero.size))

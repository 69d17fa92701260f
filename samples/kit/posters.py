"""Pictures made of a world and its cast."""

from samples.kit.palette import WHITE, darker, lighter
from samples.kit.scenery import HEIGHT, WIDTH
from samples.kit.svg import Picture, circle, clipped, down, outlined, radial, shadowed
from samples.kit.symbols import FEET, emoji, ground_shadow
from samples.kit.widgets import card, sticker, title
from samples.tables.worlds import Character, World

GROUND = 930
FLOAT_HEIGHT = 130


def rim_of(world: World) -> str:
    """The colour around the world's lettering."""
    return darker(world.colour, 0.25)


def figure(character: Character, x: float, y: float, size: float, flip: bool) -> str:
    """Those who float get a rim, or they would melt into the water and the night sky."""
    body = emoji(character.emoji, x, y, size, flip)
    return outlined(body, size * 0.016) if character.floats else body


def posed(character: Character, x: float, y: float = GROUND, scale: float = 1) -> str:
    """A character in a scene, facing its middle."""
    size = character.size * scale
    middle = y - size * FEET - (FLOAT_HEIGHT if character.floats else 0)
    return ground_shadow(x, y, size) + figure(character, x, middle, size, flip=x < WIDTH / 2)


def group_photo(world: World) -> Picture:
    first, second, third, fourth = world.cast
    outer = posed(third, 430, 950, 1.05) + posed(fourth, 1490, 950, 1.05)
    return world.scene.plus(outer, posed(first, 770, 980, 1.25), posed(second, 1160, 980, 1.25))


def feature_poster(world: World, heading: str, hero: Character, prop: Picture, size: tuple[int, int]) -> Picture:
    """A card on which a character shows what it leads to: beside the prop, or under it on an upright card."""
    width, height = size
    if width > height:
        shapes = posed(hero, 660, 990, 520 / hero.size) + prop.at(1270, 640, 540)
    else:
        shapes = prop.at(1080, 490, 430) + posed(hero, 830, 1010 + hero.floats * FLOAT_HEIGHT, 430 / hero.size)
    rim = rim_of(world)
    lettering = title(heading, width / 2, height * 0.06 + width * 0.085, width * 0.135, rim, width=width * 0.86)
    return card(width, height, world.scene.plus(shapes).covering(width, height) + lettering)


def medallion(name: str, colour: str, face: str) -> Picture:
    """A round window on `face`, whose middle is 200, 184, with a name across it."""
    window = circle(200, 184, 156, radial(lighter(colour, 0.85), lighter(colour, 0.5)))
    ring = shadowed(circle(200, 184, 176, WHITE), 6, 5) + circle(200, 184, 166, down(lighter(colour), colour))
    return Picture(
        400, 400, ring + window + clipped(face, window) + title(name, 200, 340, 76, darker(colour, 0.25), width=370)
    )


def badge(world: World) -> Picture:
    return medallion(world.name, world.colour, _hero_scene(world).at(200, 160, 720))


def world_logo(world: World) -> Picture:
    emblems = sticker(world.emblem, 85, 125, 125, turn=-14) + sticker(world.emblem, 1015, 125, 125, turn=14)
    lettering = title(world.name, 550, 120, 170, rim_of(world), down(WHITE, lighter(world.colour, 0.75)), 790)
    return Picture(1100, 260, emblems + shadowed(lettering, 6, 5))


def _hero_scene(world: World) -> Picture:
    hero = world.cast[0]
    return world.scene.plus(posed(hero, WIDTH / 2, 880 + hero.floats * FLOAT_HEIGHT / 2, HEIGHT * 0.54 / hero.size))

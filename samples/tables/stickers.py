"""The sticker collections, in the order in which they open."""

from typing import NamedTuple

from samples.kit.palette import BLUE, PURPLE, YELLOW


class Rarity(NamedTuple):
    name: str
    colour: str
    chance: int
    chance_of_guests: int


RARITIES = (Rarity("common", BLUE, 50, 65), Rarity("rare", PURPLE, 35, 27), Rarity("legendary", YELLOW, 15, 8))

# Emoji, by rarity. A sticker's id comes from its place, and the server remembers ids: change them only at the end.
COLLECTIONS = {
    "Garden friends": (
        "lady-beetle honeybee snail front-facing-baby-chick frog bug",
        "butterfly parrot swan",
        "unicorn",
    ),
    "Sweet treats": (
        "cupcake doughnut lollipop soft-ice-cream candy pancakes",
        "shortcake shaved-ice honey-pot",
        "birthday-cake",
    ),
    "Great adventures": (
        "compass world-map tent telescope sailboat volcano",
        "ringed-planet flying-saucer sauropod",
        "dragon",
    ),
}

# Two good games fill the bar.
STARS_FOR_A_STICKER = 5

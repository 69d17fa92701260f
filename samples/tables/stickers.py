"""The sticker collections, in the order in which they open."""

from typing import NamedTuple

from samples.kit.languages import Text
from samples.kit.palette import BLUE, PURPLE, YELLOW


class Rarity(NamedTuple):
    name: str
    colour: str
    chance: int
    chance_of_guests: int


RARITIES = (Rarity("common", BLUE, 50, 65), Rarity("rare", PURPLE, 35, 27), Rarity("legendary", YELLOW, 15, 8))

# Emoji, by rarity. A sticker's id comes from its place, and the server remembers ids: change them only at the end.
COLLECTIONS = {
    Text("Garden friends", "Amigos do jardim", "חברים מהגינה"): (
        "lady-beetle honeybee snail front-facing-baby-chick frog bug",
        "butterfly parrot swan",
        "unicorn",
    ),
    Text("Sweet treats", "Doces delícias", "ממתקים"): (
        "cupcake doughnut lollipop soft-ice-cream candy pancakes",
        "shortcake shaved-ice honey-pot",
        "birthday-cake",
    ),
    Text("Great adventures", "Grandes aventuras", "הרפתקאות גדולות"): (
        "compass world-map tent telescope sailboat volcano",
        "ringed-planet flying-saucer sauropod",
        "dragon",
    ),
}

# Two good games fill the bar.
STARS_FOR_A_STICKER = 5

"""The short film that introduces the app."""

from samples.engine.recipe import Recipe
from samples.kit.effects import EFFECTS
from samples.kit.film import Cue, eased, film, hops, sprite, wave
from samples.kit.stock import logo
from samples.kit.widgets import portrait
from samples.tables.landscapes import NIGHT_SKY
from samples.tables.worlds import THEME_TUNE, WORLDS

PROMO_PAGE = "Video_Promo"
PROMO_SECONDS = 4


def promo_film() -> Recipe:
    heroes = [
        sprite(
            portrait(world.cast[0].emoji, 250),
            225 + 245 * index,
            f"1240-380*{eased(0.5 + 0.1 * index, 0.5)}-60*{hops(1.2 + 0.1 * index, 4)}",
        )
        for index, world in enumerate(WORLDS)
    ]
    name = sprite(logo(), 960, f"370+10*{wave(2)}", window=(0, PROMO_SECONDS + 1))
    return film(PROMO_SECONDS, NIGHT_SKY, [*heroes, name], [Cue(0, EFFECTS["magic"])], THEME_TUNE.recording())

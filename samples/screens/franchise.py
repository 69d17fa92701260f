"""Each world's page of episodes and games."""

from samples.catalog import Catalog
from samples.kit.games import drifting_image
from samples.kit.palette import GREY, mix
from samples.kit.posters import world_logo
from samples.kit.records import HOME_PAGE, effect_sounds, image
from samples.kit.stock import BUTTONS, sound_buttons, stock_button
from samples.kit.symbols import glyph
from samples.kit.teasers import WIDE, Teaser, game_teasers, story_teaser
from samples.kit.widgets import pill
from samples.tables.stories import stories_of
from samples.tables.worlds import WORLDS


def publish(out: Catalog):
    for world in WORLDS:
        out.page(
            world.page_id("Franchise"),
            300 + world.theme,
            background=world.background(),
            backgroundAnimationImage=drifting_image(world),
            logo=image(f"{world.key}_logo", world_logo(world)),
            btnHome=stock_button("home", "Home", HOME_PAGE),
            **sound_buttons(),
            sounds={"backgroundMusic": world.music()} | effect_sounds(tap="click", carouselSwipe="whoosh"),
            videosList=[_item(story_teaser(story)) for story in stories_of(world)],
            gamesList=[_item(game) | {"targetPageID": game.page_id} for game in game_teasers(world)],
            bottomTabBar={"videoTab": _tab("videos"), "gameTab": _tab("games")},
        )


def _item(teaser: Teaser) -> dict:
    return {"itemBackground": teaser.card(WIDE), "btnPlay": stock_button("play", teaser.page_id, teaser.page_id)}


def _tab(name: str) -> dict:
    symbol, colour = BUTTONS[name]
    states = {"activeState": colour, "defaultState": mix(GREY, colour, 0.15)}
    return {
        state: image(f"tab_{name}_{state.removesuffix('State')}", pill(420, 220, shade, glyph(symbol, 0, 0, 124)))
        for state, shade in states.items()
    }

"""Each world's page of episodes and games."""

from samples.catalog import Catalog
from samples.kit.games import drifting_image
from samples.kit.palette import PURPLE, RED, YELLOW
from samples.kit.posters import world_logo
from samples.kit.records import HOME_PAGE, effect_sounds, image
from samples.kit.stock import sound_buttons, stock_button
from samples.kit.svg import Picture, rect, shadowed
from samples.kit.teasers import WIDE, Teaser, game_teasers, story_teaser
from samples.kit.widgets import pill, sparkle, sticker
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
            bottomTabBar={
                "videoTab": _tab("videos", RED, "clapper-board", "popcorn"),
                "gameTab": _tab("games", PURPLE, "puzzle-piece", "game-die"),
            },
        )


def _item(teaser: Teaser) -> dict:
    return {"itemBackground": teaser.card(WIDE), "btnPlay": stock_button("play", teaser.page_id, teaser.page_id)}


def _tab(name: str, colour: str, left: str, right: str) -> dict:
    """Both states are in full colour, since the other tab is the one to tap. The chosen one has a golden ring."""
    face = sticker(left, -66, 0, 128, turn=-10) + sticker(right, 66, 0, 120, turn=10)
    button = pill(420, 220, colour, face).at(230, 128, 420)
    ring = shadowed(rect(14, 8, 432, 232, YELLOW, 116), 4, 4)
    sparkles = sparkle(420, 38, 36) + sparkle(38, 208, 26)
    return {
        "activeState": image(f"tab_{name}_active", Picture(460, 256, ring + button + sparkles)),
        "defaultState": image(f"tab_{name}_default", Picture(460, 256, button)),
    }

"""The home page, and its wide layout, which shows the first episode of every world."""

from samples.catalog import Catalog
from samples.engine.recipe import Recipe
from samples.kit.languages import LANGUAGES, Text
from samples.kit.palette import BLUE, ORANGE, PURPLE
from samples.kit.posters import badge, group_photo, medallion, posed
from samples.kit.promo import PROMO_PAGE
from samples.kit.records import HOME_PAGE, PREVIOUS_PAGE, SETTINGS_PAGE, audio, button, effect_sounds, image, video
from samples.kit.stage import PLACES, Stage, heading
from samples.kit.stock import moon_pebble, question_popup, sound_buttons, stock_button
from samples.kit.svg import Picture
from samples.kit.symbols import emoji
from samples.kit.teasers import UPRIGHT, game_teasers, story_teaser
from samples.kit.widgets import panel
from samples.tables.landscapes import NIGHT_SKY, RAINBOW_HILL
from samples.tables.stories import stories_of
from samples.tables.worlds import THEME_TUNE, WORLDS, World

CINEMA_PAGE = "HP_Cinema_W"
TURN_SECONDS = 8
LOOP_SECONDS = 6


def publish(out: Catalog):
    strip = [
        button(world.key, image(f"{world.key}_badge", badge(world)), world.page_id("Franchise")) for world in WORLDS
    ]
    cinema = _strip_button(
        "Cinema", PURPLE, emoji("popcorn", 200, 170, 220), CINEMA_PAGE, Text("Cinema", "Cinema", "קולנוע")
    )
    hello = _strip_button("Hello", BLUE, moon_pebble(200, 175, 230), PROMO_PAGE, Text("Hello", "Olá", "שלום"))
    goodbye = _strip_button(
        "Bye-bye", ORANGE, emoji("waving-hand", 200, 170, 210), PREVIOUS_PAGE, Text("Bye-bye", "Tchau", "להתראות")
    )
    home = _strip_button(
        "Home", ORANGE, emoji("house-with-garden", 200, 165, 220), HOME_PAGE, Text("Home", "Início", "בית")
    )

    worlds = [_world_item(world) for world in WORLDS]
    out.page(HOME_PAGE, 100, **_record(image("home_scene", RAINBOW_HILL), worlds, [*strip, cinema, hello, goodbye]))
    episodes = [_cinema_item(world) for world in WORLDS]
    out.page(CINEMA_PAGE, 101, **_record(image("sky_night", NIGHT_SKY), episodes, [home, *strip]))


def _record(background: dict, carousel: list[dict], strip: list[dict]) -> dict:
    return sound_buttons() | {
        "background": background,
        "btnParentZone": stock_button("parents", "ParentsZone", SETTINGS_PAGE),
        "sounds": {"backgroundMusic": audio("theme", THEME_TUNE.recording())} | effect_sounds(
            tap="click", carouselSwipe="whoosh"
        ),
        "mainMenu": {"autoRotationDurationInSec": TURN_SECONDS, "mainMenuItemsList": carousel},
        "navigationMenu": strip,
        "appExitPopup": _exit_popup(),
    }


def _exit_popup() -> dict:
    farewell = moon_pebble(660, 175, 200) + emoji("waving-hand", 815, 160, 120)
    board = image("exit_board", panel(1400, 900, BLUE).plus(farewell))
    return question_popup(Text("Do you want to leave?", "Você quer sair?", "רוצים לצאת?")) | {"background": board}


# The middle pictures have no frame, like the film that may take their place: the page frames both.
def _world_item(world: World) -> dict:
    episode = story_teaser(stories_of(world)[0])
    games = game_teasers(world)
    game = games[world.theme % len(games)]
    picture = image(f"{world.key}_feature", _titled_photo(world, world.name))
    if world is WORLDS[0]:
        picture["animatedImage"] = video(f"{world.key}_feature", _dance(world))
    return {
        "middleItem": button(f"Feature_{world.key}", picture, world.page_id("Franchise")),
        "leftItem": button(episode.page_id, episode.card(UPRIGHT), episode.page_id),
        "rightItem": button(game.page_id, game.card(UPRIGHT), game.page_id),
        "btnPlay": stock_button("play", f"Play_{world.key}", world.page_id("Franchise")),
    }


def _cinema_item(world: World) -> dict:
    story = stories_of(world)[0]
    return {
        "middleItem": button(
            story.page_id, image(f"{story.key}_feature", _wide_photo(world, story.title)), story.page_id
        ),
        "btnPlay": stock_button("play", f"Play_{story.key}", story.page_id),
    }


def _titled_photo(world: World, text: str) -> Picture:
    return group_photo(world).plus(heading(text, world).at(960, 220, 1760)).resized(1440)


def _wide_photo(world: World, text: str) -> Picture:
    cast = "".join(posed(character, x, 890, 1.1) for character, x in zip(world.cast, (760, 1170, 400, 1520)))
    photo = world.scene.plus(cast, heading(text, world).at(960, 280, 1760))
    return Picture(1760, 720, photo.covering(1760, 720), opaque=True)


def _dance(world: World) -> Recipe:
    stage = Stage(world, dict(zip(world.cast, PLACES)))
    stage.keep(heading(world.name, world).resized(1760), 960, 220)
    for character in world.cast:
        stage.hop([character], 2)
        stage.wait(LOOP_SECONDS / len(world.cast))
    return stage.finished(with_music=False)


def _strip_button(name: str, colour: str, face: str, target: str, words: Text | None = None) -> dict:
    """A badge of the strip. One that says a word, and not a name, says it in each language."""
    if words is None:
        return button(name, image(f"badge_{name.lower()}", medallion(name, colour, face)), target)
    faces = [
        image(f"badge_{name.lower()}_{language.code.lower()}", medallion(words.translated(language), colour, face))
        for language in LANGUAGES
    ]
    return button(name, Text(*faces), target)

"""The parents' menu, its two grids, the page about the app and the page of what is yet to come."""

from samples.catalog import Catalog
from samples.kit import forms
from samples.kit.forms import worded
from samples.kit.languages import IS_RIGHT_TO_LEFT, Text
from samples.kit.palette import BLUE, GREEN, GREY, ORANGE, PINK, PURPLE, TEAL, WHITE, darker, lighter
from samples.kit.posters import group_photo, rim_of
from samples.kit.records import HOME_PAGE, PREVIOUS_PAGE, SETTINGS_PAGE, button, image
from samples.kit.stock import moon_pebble, stock_button
from samples.kit.svg import Picture, circle, down
from samples.kit.widgets import card, glow, sticker, sunburst, title
from samples.tables.landscapes import DAY_SKY, NIGHT_SKY
from samples.tables.worlds import PEBBLE_PARK, VELLICORN, WORLDS

VISION_PAGE = "ParentsVision_W"
WORLDS_PAGE = "ParentsWorlds_W"
FAMILY_PAGE = "ParentsFamily_W"
COMING_SOON_PAGE = "ComingSoon_W"

VISION = Text("Our vision", "Nossa visão", "החזון שלנו")
OUR_WORLDS = Text("Our worlds", "Nossos mundos", "העולמות שלנו")
FAMILY = Text("Your family", "Sua família", "המשפחה שלכם")
COMING_SOON = Text("Coming soon", "Em breve", "בקרוב")

# Button id, words, emoji, colour, page.
FAMILY_TILES = (
    ("SignUp", forms.SIGN_UP, "sparkles", GREEN, forms.SIGN_UP_PAGE),
    ("LogIn", forms.LOG_IN, "key", BLUE, forms.LOG_IN_PAGE),
    ("Operator", Text("By phone", "Pelo celular", "בטלפון"), "mobile-phone", TEAL, forms.OPERATOR_PAGE),
    ("Age", Text("Age check", "Confirmar idade", "אישור גיל"), "birthday-cake", ORANGE, forms.AGE_PAGE),
    ("Legal", Text("Our promise", "Compromisso", "ההבטחה שלנו"), "scroll", PURPLE, forms.LEGAL_PAGE),
)


def publish(out: Catalog):
    def page(page_id: str, template: int, **fields):
        common = {
            "isRTL": IS_RIGHT_TO_LEFT,
            "sounds": forms.sounds(),
            "btnHome": stock_button("home", "Home", HOME_PAGE),
        }
        out.page(page_id, template, **common, **fields)

    def topic(page_id: str, template: int, **fields):
        page(
            page_id,
            template,
            background=image("day_sky", DAY_SKY),
            btnBack=stock_button("back", "Back", PREVIOUS_PAGE),
            **fields,
        )

    page(
        forms.PARENTS_ZONE_PAGE,
        500,
        background=VELLICORN.background(),
        title=Text("Parents' zone", "Área dos pais", "אזור ההורים"),
        btnSettingsMenu=stock_button("settings", "Settings", SETTINGS_PAGE),
        btnOurVision=_door("Vision", VISION, "light-bulb", PINK, VISION_PAGE),
        btnOurCourses=_door("Worlds", OUR_WORLDS, "world-map", GREEN, WORLDS_PAGE),
        btnPracticeTogether=_door("Family", FAMILY, "house-with-garden", TEAL, FAMILY_PAGE),
    )
    topic(
        VISION_PAGE,
        503,
        title=VISION,
        text=Text(
            "Children learn a language the way they learn everything else: by listening to stories, playing with the words and saying them aloud.",
            "As crianças aprendem um idioma como aprendem todo o resto: ouvindo histórias, brincando com as palavras e falando em voz alta.",
            "ילדים לומדים שפה כמו שהם לומדים כל דבר אחר: מקשיבים לסיפורים, משחקים במילים ואומרים אותן בקול.",
        ),
        image=image("vision", card(1500, 720, group_photo(PEBBLE_PARK).at(750, 300, 1500))),
    )
    dots = {"regular": _dot("dot", lighter(GREY, 0.2), 22), "highlighted": _dot("dot_lit", ORANGE, 30)}
    topic(
        WORLDS_PAGE,
        501,
        title=OUR_WORLDS,
        text=Text(
            "Each has its own stories, words and games",
            "Cada um tem histórias, palavras e jogos",
            "לכל אחד סיפורים, מילים ומשחקים משלו",
        ),
        buttonsList=[
            *map(_world_tile, WORLDS),
            button("ComingSoon", worded("tile_soon", COMING_SOON, _soon_tile), COMING_SOON_PAGE),
        ],
        indicators=dots,
    )
    topic(
        FAMILY_PAGE,
        502,
        title=FAMILY,
        text=Text("One account for all your devices", "Uma conta para todos os aparelhos", "חשבון אחד לכל המכשירים"),
        buttonsList=[_family_tile(*tile) for tile in FAMILY_TILES],
        indicators=dots,
    )
    page(
        COMING_SOON_PAGE,
        504,
        background=image("night_sky", NIGHT_SKY),
        innerBackground=worded("soon", COMING_SOON, _soon_poster),
    )


def _dot(name: str, colour: str, radius: int) -> dict:
    return image(name, Picture(64, 64, circle(32, 32, radius, colour)))


def _tinted_card(width: int, height: int, colour: str, shapes: str) -> Picture:
    return card(width, height, shapes, WHITE, down(lighter(colour, 0.55), lighter(colour, 0.1)))


def _door(button_id: str, words: Text, emblem: str, colour: str, target: str) -> dict:
    def draw(text: str) -> Picture:
        light = sunburst(315, 350, 640) + glow(315, 350, 290, opacity=0.7)
        return _tinted_card(
            630,
            860,
            colour,
            light + sticker(emblem, 315, 350, 380) + title(text, 315, 690, 108, darker(colour, 0.3), width=480),
        )

    return button(button_id, worded(f"door_{button_id.lower()}", words, draw), target)


def _family_tile(button_id: str, words: Text, emblem: str, colour: str, target: str) -> dict:
    def draw(text: str) -> Picture:
        lettering = title(text, 570, 200, 100, darker(colour, 0.3), width=420)
        return _tinted_card(860, 410, colour, sunburst(190, 200, 720) + sticker(emblem, 190, 200, 230) + lettering)

    return button(button_id, worded(f"tile_{button_id.lower()}", words, draw), target)


def _world_tile(world) -> dict:
    face = group_photo(world).covering(590, 410) + title(world.name, 295, 90, 84, rim_of(world), width=480)
    return button(world.key, image(f"tile_{world.key}", card(590, 410, face)), world.page_id("Franchise"))


def _soon_tile(text: str) -> Picture:
    return card(
        590,
        410,
        NIGHT_SKY.covering(590, 410) + moon_pebble(295, 255, 200) + title(text, 295, 90, 84, darker(PURPLE), width=480),
    )


def _soon_poster(text: str) -> Picture:
    gifts = sticker("rocket", 330, 470, 320) + sticker("wrapped-gift", 1170, 490, 280, turn=10)
    shapes = (
        sunburst(750, 420, 1000)
        + moon_pebble(750, 410, 500)
        + gifts
        + title(text, 750, 820, 210, darker(PURPLE, 0.3), width=1200)
    )
    return _tinted_card(1500, 1040, PURPLE, shapes)

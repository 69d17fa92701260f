"""The wheel games."""

from math import cos, radians, sin

from samples.catalog import Catalog
from samples.kit.games import best_score_popup, game_record, vocabulary
from samples.kit.languages import Text
from samples.kit.palette import BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RAINBOW, RED, WHITE, YELLOW
from samples.kit.palette import darker, faded, lighter
from samples.kit.records import audio, image
from samples.kit.stock import message_popup, moon_pebble, pointing_hand, stock_button, stock_picture
from samples.kit.svg import Picture, circle, down, line, path, radial, rect, shadowed, star_outline, stroke
from samples.kit.synth import speech
from samples.kit.widgets import glow, label, pill, sticker, sunburst
from samples.tables.messages import NO_INTERNET
from samples.tables.worlds import WORLDS, Character, World

STAR_POINTS = (100, 230, 350)
WORDS_A_GAME = 5

SOUNDS = {
    "popupBestScoreFireworks": "fireworks",
    "wheelStarts": "spin",
    "wheelStops": "ding",
    "wordChosen": "magic",
    "recButton": "record",
    "correct": "right",
    "fireworks": "fireworks",
    "gTapSound": "click",
    "pointsUpSound": "points",
    "picChange": "pop",
    "picChangeJoker": "sparkle",
    "picChangeJokerStart": "whoosh",
    "barNumberChange": "progress",
}

NOT_HEARD = Text(
    "We couldn't hear that. Let's try again!",
    "Não conseguimos ouvir. Vamos tentar de novo!",
    "לא הצלחנו לשמוע. בואו ננסה שוב!",
)


def publish(out: Catalog):
    out.art("wheel/disc", _disc())
    out.art("wheel/hub", _hub())
    out.art("wheel/pointer", _pointer())
    for world in WORLDS:
        out.page(
            world.page_id("Wheel"),
            900 + world.theme,
            **game_record(world, STAR_POINTS, **SOUNDS),
            vocabsList=out.data(world.page_id("Words"), vocabulary(world)),
            avatarsList=out.data(world.page_id("Jokers"), _jokers(world)),
            score={
                "glow": image("wheel_glow", Picture(512, 512, glow(256, 256, 256, lighter(YELLOW)))),
                "glowMax": image(
                    "wheel_rays", Picture(768, 768, sunburst(384, 384, 376, down(faded(YELLOW, 0), YELLOW)))
                ),
            },
            counter=_counter(),
            recorder=_recorder(),
            tutorial=_tutorial(),
            bestScorePopUp=best_score_popup(),
            noInternetConnectionPopup=message_popup(NO_INTERNET),
            genericErrorPopup=message_popup(NOT_HEARD),
        )


def _disc() -> Picture:
    """The first slot is at the top, and the others follow clockwise."""
    centre, face, rim = 600, 524, 556

    def point(degrees: float, radius: float) -> tuple[float, float]:
        return round(centre + radius * sin(radians(degrees)), 1), round(centre - radius * cos(radians(degrees)), 1)

    def spoke(degrees: float) -> str:
        return "M{0} {0}L{1} {2}".format(centre, *point(degrees, face))

    step = 360 // WORDS_A_GAME
    edges = range(-step // 2, 360 - step // 2, step)
    shapes = circle(centre, centre, 590, ORANGE, **stroke(WHITE, 14))
    for edge, colour in zip(edges, (YELLOW, BLUE, PINK, GREEN, PURPLE)):
        wedge = spoke(edge) + "A{0} {0} 0 0 1 {1} {2}Z".format(face, *point(edge + step, face))
        shapes += path(wedge, lighter(colour, 0.2)) + circle(*point(edge + step / 2, 334), 158, faded(WHITE, 0.72))
    shapes += "".join(line(spoke(edge), WHITE, 14) for edge in edges)
    shapes += circle(centre, centre, face, "none", **stroke(darker(ORANGE, 0.18), 12))
    for degrees in range(0, 360, step // 4):
        size = 25 if degrees in edges else 14
        bulb = point(degrees, rim)
        shapes += glow(*bulb, size * 2.2, YELLOW) + circle(*bulb, size, radial(WHITE, CREAM))
    return Picture(2 * centre, 2 * centre, shapes)


def _hub() -> Picture:
    cap = shadowed(circle(150, 146, 124, down(lighter(INK, 0.2), INK), **stroke(WHITE, 14)), 5, 5)
    return Picture(300, 300, cap + moon_pebble(150, 144, 200))


def _pointer() -> Picture:
    drop = path("M130 312L48 172A96 96 0 1 1 212 172Z", down(lighter(RED, 0.2), RED), **stroke(WHITE, 18))
    return Picture(260, 340, shadowed(drop, 6, 5) + circle(130, 116, 34, WHITE))


def _joker(character: Character) -> Picture:
    """On a golden seal, since the same animal may also be one of the words."""
    gold = radial(lighter(YELLOW, 0.7), YELLOW, ORANGE)
    seal = path(star_outline(256, 252, 236, 12, 0.78), gold, **stroke(WHITE, 14))
    return Picture(512, 512, shadowed(seal, 5, 5) + sticker(character.emoji, 256, 248, 290))


def _jokers(world: World) -> dict:
    entries = [
        {
            "ID": character.name,
            "media": {
                "text": character.name,
                "image": image(f"joker_{character.species}", _joker(character)),
                "audio": audio(f"cast_{character.species}", speech(f"{character.name}!")),
            },
            "category": [],
        }
        for character in world.cast
    ]
    return {"avatarsList": entries}


def _counter() -> dict:
    bar = Picture(960, 200, rect(4, 4, 952, 192, faded(INK, 0.4), 96, **stroke(WHITE, 8)))
    steps = {
        f"rd{number}": image(f"wheel_step_{number}", pill(180, 180, colour, label(str(number), 0, 0, 110, WHITE)))
        for number, colour in enumerate(RAINBOW[:WORDS_A_GAME], 1)
    }
    return {"counterBar": image("wheel_counter", bar)} | steps


def _recorder() -> dict:
    plate = shadowed(circle(450, 450, 420, WHITE)) + circle(450, 450, 400, down(WHITE, CREAM))
    waves = {
        f"playVocab{letter}": image(f"wheel_wave_{letter.lower()}", _sound_wave(radius))
        for letter, radius in zip("ABC", (60, 120, 180))
    }
    return waves | {
        "baseRecorderFull": image("wheel_plate", Picture(900, 900, plate)),
        "baseRecorderScore": image("wheel_ring", Picture(900, 900, circle(450, 450, 378, "none", **stroke(WHITE, 48)))),
        "recorderBtn": image("button_microphone", stock_picture("microphone")),
        "recorderBtnGlow": image("wheel_microphone_glow", Picture(512, 512, glow(256, 256, 256, YELLOW))),
        "btnPlay": stock_button("sound_on", "PlayRecording"),
        "btnSkip": stock_button("next", "Continue"),
    }


def _sound_wave(radius: float) -> Picture:
    """One of three arcs that share a centre when their pictures lie on each other."""
    reach = radius * 0.7
    arc = f"M{20 + reach} {160 - reach}A{radius} {radius} 0 0 1 {20 + reach} {160 + reach}"
    return Picture(240, 320, line(arc, WHITE, 38) + line(arc, ORANGE, 22))


def _tutorial() -> dict:
    outline = "M50 50Q230 150 150 400M95 330L150 405L235 365"
    arrow = image("wheel_arrow", Picture(290, 460, shadowed(line(outline, WHITE, 58)) + line(outline, ORANGE, 34)))
    hand = image("hand", pointing_hand())
    ripple = image("wheel_ripple", Picture(256, 256, circle(128, 128, 116, "#ffffff40", **stroke(WHITE, 14))))
    return {
        "tutorialArrow1": arrow,
        "tutorialArrow2": arrow,
        "tutorialPointer1": hand,
        "tutorialPointer2": hand,
        "tutorialCircle": ripple,
    }

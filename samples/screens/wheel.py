"""The wheel games."""

from samples.catalog import Catalog
from samples.kit.games import best_score_popup, character_image, game_record, vocabulary
from samples.kit.languages import Text
from samples.kit.palette import CREAM, GREEN, INK, ORANGE, RAINBOW, WHITE, YELLOW, faded, lighter
from samples.kit.records import audio, image
from samples.kit.stock import message_popup, pointing_hand, stock_button, stock_picture
from samples.kit.svg import Picture, circle, down, line, rect, shadowed, stroke
from samples.kit.synth import speech
from samples.kit.widgets import glow, label, pill, sunburst
from samples.tables.messages import NO_INTERNET
from samples.tables.worlds import WORLDS, World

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


def _jokers(world: World) -> dict:
    entries = [
        {
            "ID": character.name,
            "media": {
                "text": character.name,
                "image": character_image(character),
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
    plate = shadowed(circle(450, 444, 420, WHITE)) + circle(450, 444, 400, down(WHITE, CREAM))
    waves = {
        f"playVocab{letter}": image(f"wheel_wave_{letter.lower()}", _sound_wave(radius))
        for letter, radius in zip("ABC", (60, 120, 180))
    }
    return waves | {
        "baseRecorderFull": image("wheel_plate", Picture(900, 900, plate)),
        "baseRecorderScore": image(
            "wheel_ring", Picture(900, 900, circle(450, 444, 380, "none", **stroke(down(YELLOW, GREEN), 44)))
        ),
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

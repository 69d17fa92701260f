"""What the records of the three games have in common."""

from samples.kit.languages import Text
from samples.kit.palette import BLUE, GREEN, ORANGE, PINK, PURPLE, TEAL, WHITE, darker, lighter
from samples.kit.records import NO_IMAGE, effect_sounds, image
from samples.kit.stock import EMPTY_STAR, FULL_STAR, board, sound_buttons, stock_button
from samples.kit.svg import Picture, circle, down, rect, stroke
from samples.kit.symbols import emoji
from samples.kit.widgets import card, portrait, sparkle, sticker_picture, sunburst
from samples.tables.words import TOPICS, WORDS
from samples.tables.worlds import Character, World

# By the number of stars.
PRAISE = (
    Text(["Good try!", "Let's go again!"], ["Boa tentativa!", "Vamos de novo!"], ["ניסיון יפה!", "בואו ננסה שוב!"]),
    Text(["Nice work!", "Keep going!"], ["Bom trabalho!", "Continue assim!"], ["עבודה יפה!", "המשיכו כך!"]),
    Text(["Well done!", "Great job!"], ["Muito bem!", "Que beleza!"], ["כל הכבוד!", "יופי של עבודה!"]),
    Text(["Amazing!", "You're a star!"], ["Incrível!", "Você é uma estrela!"], ["מדהים!", "אתם כוכבים!"]),
)

# By a world's colour: one that stands out from its landscape.
CARD_COLOURS = {GREEN: ORANGE, ORANGE: TEAL, TEAL: PINK, BLUE: PURPLE, PURPLE: BLUE, PINK: PURPLE}


def character_image(character: Character) -> dict:
    return image(f"cast_{character.species}", portrait(character.emoji, 512))


def drifting_image(world: World) -> dict:
    """What the generic background animation is decorated with. A themed one brings its own."""
    return NO_IMAGE if world.theme else image(f"{world.key}_emblem", portrait(world.emblem, 160))


def game_record(world: World, star_points: tuple[int, int, int], **sounds: str) -> dict:
    """The keys of every game page; `sounds` names the effects that are this game's own."""
    way_out = stock_button("home", "Exit", world.page_id("Franchise"))
    shared_sounds = effect_sounds(tap="click", popupIn="popup", pointsUp="points", starsUp="star")
    return {
        "franchiseID": world.number,
        "background": world.background(),
        "backgroundAnimationImage": drifting_image(world),
        "btnPause": stock_button("pause", "Pause"),
        "sounds": (
            {"backgroundMusic": world.music()}
            | shared_sounds
            | effect_sounds(popupSummaryFireworks="fanfare", **sounds)
        ),
        "star": {
            "empty": image("star_empty", EMPTY_STAR),
            "full": image("star_full", FULL_STAR),
            "pointsList": star_points,
        },
        "pausePopup": {
            "background": board(),
            "btnRestart": stock_button("replay", "Restart"),
            "btnContinue": stock_button("play", "Continue"),
            "btnExit": way_out,
        } | sound_buttons(),
        "summaryPopup": {
            "background": board(),
            "titles": {f"stars{stars}": titles for stars, titles in enumerate(PRAISE)},
            "character": character_image(world.cast[0]),
            "btnContinue": stock_button("replay", "PlayAgain"),
            "btnExit": way_out,
        },
    }


def best_score_popup() -> dict:
    return {
        "background": board(),
        "title": Text("Best score!", "Novo recorde!", "שיא חדש!"),
        "trophy": image("trophy", sticker_picture("trophy")),
        "btnClose": stock_button("close", "CloseBestScore"),
    }


def vocabulary(world: World) -> dict:
    """The word file of a world's memory and wheel games."""
    entries = [
        {
            "ID": word.text,
            "media": {"text": word.text, "image": word.picture(), "audio": word.spoken()},
            "category": [list(TOPICS).index(word.topic) + 1],
        }
        for topic in world.topics
        for word in WORDS.values()
        if word.topic == topic
    ]
    return {"vocabsList": entries}


def card_reverse(world: World, width: int, height: int) -> Picture:
    x, y, colour = width / 2, height / 2, CARD_COLOURS.get(world.colour, world.colour)
    ground = rect(0, 0, width, height, down(lighter(colour, 0.2), darker(colour, 0.12))) + sunburst(x, y, width)
    sparkles = "".join(sparkle(width * a, height * b, 26) for a in (0.19, 0.81) for b in (0.22, 0.76))
    medal = circle(x, y - 4, 136, lighter(colour, 0.8), **stroke(WHITE, 12)) + emoji(world.emblem, x, y - 4, 185)
    return card(width, height, ground + sparkles + medal)


def card_face(world: World, width: int, height: int, content: str = "") -> Picture:
    colour = CARD_COLOURS.get(world.colour, world.colour)
    return card(width, height, content, lighter(colour, 0.15), down(WHITE, WHITE, lighter(colour, 0.82)))

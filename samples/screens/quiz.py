"""The picture quizzes."""

from samples.catalog import Catalog
from samples.engine.recipe import Recipe
from samples.kit.games import card_reverse, game_record
from samples.kit.palette import GREEN, INK, ORANGE, RED, WHITE, YELLOW, darker, faded, lighter
from samples.kit.records import NO_IMAGE, audio, image, video
from samples.kit.stage import Stage
from samples.kit.stock import stock_button
from samples.kit.svg import Picture, radial, rect, stroke
from samples.kit.symbols import emoji
from samples.kit.synth import speech
from samples.kit.widgets import card, round_button, sunburst, title
from samples.tables.questions import QUESTIONS
from samples.tables.words import WORDS
from samples.tables.worlds import WORLDS, World

CARD = 560
QUESTIONS_A_ROUND = 7
STAR_POINTS = (200, 500, 800)
FIRST_CAST_QUESTION = 1000

SOUNDS = {
    "answerAfterImage": "sparkle",
    "answerCorrect": "right",
    "answerIncorrect": "wrong",
    "cardFlip": "flip",
    "cardIn": "whoosh",
    "cardOut": "whoosh_out",
    "progressUp": "progress",
}


def publish(out: Catalog):
    riddles = [
        _question(number, text, [(word, WORDS[word].emoji) for word in answers.split()])
        for number, (text, answers) in enumerate(QUESTIONS, 1)
    ]
    for world in WORLDS:
        out.page(
            world.page_id("Quiz"),
            400 + world.theme,
            **game_record(world, STAR_POINTS, **SOUNDS),
            questionsList=out.data(world.page_id("Questions"), {"questionsList": riddles + _cast_questions(world)}),
            previewVideo=video(f"{world.key}_quiz_intro", _intro(world)),
            btnSkip=stock_button("skip", "Skip"),
            points={"correct": 100, "bonus": 50, "bonusTime": 5},
            progressBar={
                "levelsNumber": QUESTIONS_A_ROUND,
                "background": image(
                    "quiz_bar", Picture(1120, 170, rect(4, 4, 1112, 162, faded(INK, 0.45), 81, **stroke(WHITE, 8)))
                ),
                "correct": image("quiz_right", round_button("check-rounded", GREEN, 160)),
                "incorrect": image("quiz_wrong", round_button("close-rounded", RED, 160)),
            },
            cardBack=image(f"{world.key}_quiz_reverse", card_reverse(world, CARD, CARD)),
        )


def _cast_questions(world: World) -> list[dict]:
    cast = [(character.name, character.emoji) for character in world.cast]
    first = FIRST_CAST_QUESTION + 10 * world.number
    return [
        _question(first + index, f"Where is {character.name} the {character.species}?", cast[index:] + cast[:index])
        for index, character in enumerate(world.cast)
    ]


def _question(number: int, text: str, answers: list[tuple[str, str]]) -> dict:
    """Answers are a name and an emoji, the right one first; the game shuffles the cards."""
    cards = [{"image": _face(*answer), "afterImage": NO_IMAGE} for answer in answers]
    cards[0]["afterImage"] = _named_face(*answers[0])
    spoken = audio(f"question_{number}", speech(text))
    return {"questionID": number, "question": text, "audio": spoken, "correctAnswerID": 0, "answersList": cards}


def _face(name: str, symbol: str) -> dict:
    return image(f"quiz_face_{name.lower()}", card(CARD, CARD, emoji(symbol, CARD / 2, CARD / 2 - 4, 380)))


def _named_face(name: str, symbol: str) -> dict:
    middle = CARD / 2
    shapes = sunburst(middle, 230, CARD, "#ffffff60") + emoji(symbol, middle, 225, 320)
    shapes += title(name, middle, 445, 110, darker(ORANGE, 0.2), width=440)
    return image(f"quiz_named_{name.lower()}", card(CARD, CARD, shapes, fill=radial(WHITE, lighter(YELLOW, 0.3))))


def _intro(world: World) -> Recipe:
    stage = Stage(world)
    stage.hop(world.cast)
    stage.announce("Quiz time!")
    stage.cheer(4)
    stage.announce("Listen, and tap the picture!")
    return stage.finished()

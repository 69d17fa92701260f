"""The video pages: every story filmed, with a feedback clip for each of its questions."""

from samples.catalog import Catalog
from samples.engine.recipe import Recipe
from samples.kit.film import FRAME_RATE
from samples.kit.palette import INK, ORANGE, YELLOW, lighter
from samples.kit.promo import PROMO_PAGE, promo_film
from samples.kit.records import HOME_PAGE, PLACEHOLDER_IMAGE, PREVIOUS_PAGE, effect_sounds, image, video
from samples.kit.stage import Stage
from samples.kit.stock import FULL_STAR, stock_button
from samples.kit.svg import Picture, down, rect
from samples.kit.symbols import emoji
from samples.tables.stories import STORIES, Ask, Story
from samples.tables.words import WORDS
from samples.tables.worlds import World

ANSWER_BUTTONS = 4
THINKING_SECONDS = 7
# The player resumes a second after a point, and leaves each part of a feedback clip a little before the next.
GAP_SECONDS = 1


def publish(out: Catalog):
    for story in STORIES:
        film, points = _filmed(story)
        _page(out, story.page_id, video(story.key, film), points, story.world.page_id("Franchise"))
    _page(out, PROMO_PAGE, video("promo", promo_film()), [], HOME_PAGE)


def _page(out: Catalog, page_id: str, episode: dict, points: list[dict], next_page: str):
    out.page(
        page_id,
        200,
        btnPlay=stock_button("play", "Play"),
        btnPause=stock_button("pause", "Pause"),
        btnBack=stock_button("back", "Back", PREVIOUS_PAGE),
        onVideoEnd={"targetPageID": next_page},
        slider={
            "background": image("slider_track", _bar(down(INK, lighter(INK, 0.2)))),
            "backgroundFill": image("slider_fill", _bar(down(YELLOW, ORANGE))),
            "handler": image("star_full", FULL_STAR),
        },
        sounds=effect_sounds(tap="click"),
        interactiveVideo=episode,
        interactivePointsList=points,
    )


def _filmed(story: Story) -> tuple[Recipe, list[dict]]:
    stage, points = Stage(story.world), []
    stage.announce(story.title)
    for step in story.steps:
        if isinstance(step, Ask):
            points.append({"frame": stage.frame} | _point(story, step, len(points)))
            stage.wait(GAP_SECONDS)
        else:
            stage.tell(step)
    stage.sound("fanfare")
    stage.cheer(3)
    stage.announce("The End", stay=1)
    return stage.finished(), points


def _point(story: Story, ask: Ask, number: int) -> dict:
    world = story.world
    # The answer buttons take the middle.
    stage = Stage(world, {world.cast[0]: 220, world.cast[1]: 1700})
    stage.hop(world.cast[:1], 2)
    stage.announce(f"Can you find the {ask.word}?", stay=THINKING_SECONDS)
    frames = {"wait": stage.frame - (THINKING_SECONDS + GAP_SECONDS) * FRAME_RATE, "incorrect": stage.frame}

    stage.tell(f"Good try! Look, here {'are' if ask.word.endswith('s') else 'is'} the *{ask.word}*.")
    stage.wait(GAP_SECONDS)
    frames["correct"] = stage.frame
    stage.sound("right")
    stage.cheer(3)
    stage.tell(f"Yes! You found the *{ask.word}*!")

    answers = ask.others.split()
    right = (world.number + number) % (len(answers) + 1)
    answers.insert(right, ask.word)
    pictures = [_answer(world, word) for word in answers] + [PLACEHOLDER_IMAGE] * (ANSWER_BUTTONS - len(answers))
    return {
        "feedbacks": {"videoList": video(f"{story.key}_{ask.word}", stage.finished()), "frames": frames},
        "correctAnswerID": right,
        "answersList": [{"image": picture} for picture in pictures],
    }


def _answer(world: World, word: str) -> dict:
    # The page draws the card: a wrong or a right answer tints only the picture.
    return image(f"{world.key}_answer_{word}", Picture(480, 480, emoji(WORDS[word].emoji, 240, 240, 420)))


def _bar(fill: str) -> Picture:
    """The page rounds it and gives it a rim."""
    return Picture(64, 48, rect(0, 0, 64, 48, fill))

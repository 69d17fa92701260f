"""The memory games."""

from samples.catalog import Catalog
from samples.kit.games import best_score_popup, card_face, card_reverse, character_image, game_record, vocabulary
from samples.kit.records import image
from samples.tables.worlds import WORLDS

CARD = (674, 560)
POINTS_A_PAIR = 50
PAIRS_BY_LEVEL = (2, 3, 4, 6, 9)
# With the bonus, a pair is worth 115 less 15 for each try: up a level at two tries a pair, down at nearly four.
DOWN, UP = 60, 85

SOUNDS = {
    "cardsIn": "whoosh",
    "cardFlip": "flip",
    "cardFlipBack": "unflip",
    "cardCorrect": "right",
    "cardIncorrect": "wrong",
    "popupBestScoreFireworks": "fireworks",
}


def publish(out: Catalog):
    for world in WORLDS:
        out.page(
            world.page_id("Memory"),
            700 + world.theme,
            **game_record(world, (100, 300, 500), **SOUNDS),
            vocabsList=out.data(world.page_id("Words"), vocabulary(world)),
            leftCharacter=character_image(world.cast[0]),
            rightCharacter=character_image(world.cast[1]),
            correctAnswerPoints=POINTS_A_PAIR,
            thresholds=[{"down": DOWN * pairs, "up": UP * pairs} for pairs in PAIRS_BY_LEVEL],
            cardBack=image(f"{world.key}_memory_reverse", card_reverse(world, *CARD)),
            cardFront=image(f"{world.key}_memory_face", card_face(world, *CARD)),
            bestScorePopUp=best_score_popup(),
        )

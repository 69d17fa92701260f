/*
 * Lists the fields through which the memory game's records are mapped to JSON, the two derived
 * records along with the base whose fields they extend.
 */
#include "games/memory/memory_records.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_DERIVED(MemoryGameData::PageSounds, PageRecords::PageSounds, cardsIn, cardFlip, cardFlipBack, cardCorrect,
             cardIncorrect, popupIn, pointsUp, starsUp, popupSummaryFireworks, popupBestScoreFireworks)
JSON_RECORD(MemoryGameData::Threshold, down, up)
JSON_DERIVED(MemoryGameData, GameData, franchiseID, vocabsList, leftCharacter, rightCharacter, sounds,
             correctAnswerPoints, thresholds, cardBack, cardFront, bestScorePopUp)

}

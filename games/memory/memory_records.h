#pragma once

#include "games/common/game_records.h"

namespace Moonpebble::inline Pages
{

struct MemoryGameData : GameData
{
    struct PageSounds : PageRecords::PageSounds
    {
        std::string cardsIn, cardFlip, cardFlipBack, cardCorrect, cardIncorrect;
        std::string popupIn, pointsUp, starsUp, popupSummaryFireworks, popupBestScoreFireworks;
    };

    /// The final scores at which a level is left, downwards and upwards.
    struct Threshold
    {
        int down = 0, up = 0;
    };

    int franchiseID = 0;
    /// The name of the word file.
    std::string vocabsList;
    PageRecords::ImageItem leftCharacter, rightCharacter;
    PageSounds sounds;
    int correctAnswerPoints = 0;
    std::vector<Threshold> thresholds;
    PageRecords::ImageItem cardBack, cardFront;
    BestScorePopUp bestScorePopUp;
};

}

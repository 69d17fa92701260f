#include "games/memory/memory_levels.h"

#include <algorithm>
#include <limits>

namespace Moonpebble::inline Pages
{
namespace
{

constexpr int BONUS_CALCULATION_CONST_FACTOR = 15;
constexpr int PREVIOUS_LEVEL_THERESHOLD_NUMBER_OF_STARS = 1;
constexpr int CURRENT_LEVEL_THERESHOLD_NUMBER_OF_STARS = 2;
constexpr int NEXT_LEVEL_THERESHOLD_NUMBER_OF_STARS = 3;
constexpr float MAX_WIDTH_FOR_CARD_IMAGE = 524;
constexpr float MAX_HEIGHT_FOR_CARD_IMAGE = 310;

}

int LevelInfo::CalculateBonusScore(int correctAnswerPoints, int attempts) const
{
    return std::max(0, Pairs() * correctAnswerPoints - (attempts - Pairs()) * BONUS_CALCULATION_CONST_FACTOR);
}

int LevelInfo::StepFor(int score) const
{
    return score <= goToPreviousLevelThreshold ? -1 : score >= goToNextLevelThreshold ? 1 : 0;
}

int LevelInfo::GetNumberOfStarsFromScore(int score) const
{
    if (score == 0)
        return 0;
    const int step = StepFor(score);
    return step < 0   ? PREVIOUS_LEVEL_THERESHOLD_NUMBER_OF_STARS
           : step > 0 ? NEXT_LEVEL_THERESHOLD_NUMBER_OF_STARS
                      : CURRENT_LEVEL_THERESHOLD_NUMBER_OF_STARS;
}

std::optional<LevelsInfo> BuildLevelsInfo(std::span<const MemoryGameData::Threshold> thresholds)
{
    LevelsInfo levels = MEMORY_LEVELS;
    if (thresholds.size() < levels.size())
        return std::nullopt;
    for (std::size_t level = 0; level < levels.size(); ++level)
    {
        levels[level].goToPreviousLevelThreshold = thresholds[level].down;
        levels[level].goToNextLevelThreshold = thresholds[level].up;
    }
    levels.front().goToPreviousLevelThreshold = std::numeric_limits<int>::min();
    levels.back().goToNextLevelThreshold = std::numeric_limits<int>::max();
    return levels;
}

float CardImageScale(Vec2 pixels)
{
    if (pixels.x > MAX_WIDTH_FOR_CARD_IMAGE)
        return MAX_WIDTH_FOR_CARD_IMAGE / pixels.x;
    return pixels.y > MAX_HEIGHT_FOR_CARD_IMAGE ? MAX_HEIGHT_FOR_CARD_IMAGE / pixels.y : 1;
}

}

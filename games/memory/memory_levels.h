#pragma once

#include <array>
#include <optional>
#include <span>

#include "games/memory/memory_records.h"
#include "host/core/math.h"

namespace Moonpebble::inline Pages
{

struct LevelInfo
{
    int NumberOfRaws = 0, NumberOfColumns = 0;
    bool ShowSideCharacters = false;
    int goToPreviousLevelThreshold = 0, goToNextLevelThreshold = 0;

    constexpr int NumberOfCardsInLevel() const { return NumberOfRaws * NumberOfColumns; }
    constexpr int Pairs() const { return NumberOfCardsInLevel() / 2; }

    /// For having needed few attempts; never negative.
    int CalculateBonusScore(int correctAnswerPoints, int attempts) const;
    /// -1, 0 or 1: the way that a final score moves the level.
    int StepFor(int score) const;
    int GetNumberOfStarsFromScore(int score) const;
};

using LevelsInfo = std::array<LevelInfo, 5>;

/// The grids, without their thresholds.
inline constexpr LevelsInfo MEMORY_LEVELS{{{2, 2, true}, {2, 3}, {2, 4}, {3, 4}, {3, 6}}};

/// None when there are fewer thresholds than levels.
std::optional<LevelsInfo> BuildLevelsInfo(std::span<const MemoryGameData::Threshold> thresholds);

/// How much a picture of that many pixels is scaled on a card.
float CardImageScale(Vec2 pixels);

}

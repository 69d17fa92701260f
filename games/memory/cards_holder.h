#pragma once

#include <vector>

#include "framework/views/behaviour_base.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

/// The grids of empty places on which the cards are laid, one for each level.
class MemoryGameCardsHolderView : public BehaviourBase
{
public:
    Ref<GridLayout> _placeFor2x2Cards, _placeFor2x3Cards, _placeFor2x4Cards, _placeFor3x4Cards, _placeFor3x6Cards;

    /// Throws for a grid that it does not have.
    Ref<GridLayout> GetCardsLayout(int rows, int columns) const;
    std::vector<Ref<SceneObject>> GetCardsPos(int rows, int columns) const;
};

}

#include "games/memory/cards_holder.h"

#include <array>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

namespace Moonpebble::inline Pages
{

Ref<GridLayout> MemoryGameCardsHolderView::GetCardsLayout(int rows, int columns) const
{
    const std::array<std::tuple<int, int, Ref<GridLayout>>, 5> layouts{{{2, 2, _placeFor2x2Cards},
                                                                        {2, 3, _placeFor2x3Cards},
                                                                        {2, 4, _placeFor2x4Cards},
                                                                        {3, 4, _placeFor3x4Cards},
                                                                        {3, 6, _placeFor3x6Cards}}};
    for (const auto& [layoutRows, layoutColumns, layout] : layouts)
        if (layoutRows == rows && layoutColumns == columns && layout)
            return layout;
    throw std::invalid_argument(fmt::format("Cannot find holders for {0} rows and {1} columns", rows, columns));
}

std::vector<Ref<SceneObject>> MemoryGameCardsHolderView::GetCardsPos(int rows, int columns) const
{
    const Ref<SceneObject> grid = GetCardsLayout(rows, columns)->Object();
    RefreshLayout(*grid);
    return grid->Children();
}

}

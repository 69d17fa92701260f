#include "games/memory/cards_holder.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Moonpebble::inline Pages
{

Ref<GridLayout> MemoryGameCardsHolderView::GetCardsLayout(int rows, int columns) const
{
    for (const Ref<GridLayout>& layout : Layouts)
        if (layout->Style.Columns == columns && layout->Object()->ChildCount() == rows * columns)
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

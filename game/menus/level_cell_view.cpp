/*
 * Hands level numbers and the selection frame down to the cells of one row, skipping entries
 * without a cell component.
 */
#include "game/menus/level_cell_view.h"

#include "engine/core/entity.h"
#include "game/menus/level_row_cell_view.h"

namespace carom {

namespace {

LevelRowCellView* cellAt(EntityHandle entity) {
    return entity ? entity->getComponent<LevelRowCellView>() : nullptr;
}

}  // namespace

void LevelCellView::SetData(int startingIndex) {
    const int length = static_cast<int>(rowCellViews.size());
    // In a row of 3, index 2 gives levels 7, 8 and 9. A skipped entry still uses up its number.
    for (int i = 0; i < length; ++i)
        if (LevelRowCellView* cell = cellAt(rowCellViews[static_cast<std::size_t>(i)]))
            cell->SetData(startingIndex * length + i + 1);
}

LevelRowCellView* LevelCellView::cellOf(int id) const {
    for (EntityHandle entity : rowCellViews)
        if (LevelRowCellView* cell = cellAt(entity); cell && cell->ID == id) return cell;
    return nullptr;
}

// Updates all cells, so the old frame goes away; an id not in this row clears the row.
void LevelCellView::showSelection(int id) const {
    for (EntityHandle entity : rowCellViews)
        if (LevelRowCellView* cell = cellAt(entity)) cell->setSelected(cell->ID == id);
}

}  // namespace carom

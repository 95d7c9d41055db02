#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

class LevelRowCellView;

// One row of the level-select list: its level cells from left to right.
class LevelCellView : public Component {
public:
    // Entities carrying a LevelRowCellView each.
    std::vector<EntityHandle> rowCellViews;

    // Sets the row up as row `startingIndex` (from 0): its cells show the levels that follow
    // startingIndex times the row's length.
    void SetData(int startingIndex);
    // The row's cell showing level `id`, or nullptr.
    LevelRowCellView* cellOf(int id) const;
    // Frames the cell of level `id` and no other.
    void showSelection(int id) const;
};

}  // namespace carom

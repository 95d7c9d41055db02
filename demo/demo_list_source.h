#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/recycled_list_source.h"

namespace carom {

// A stand-in source for trying a recycled list in a demo scene: `rowCount` rows of `rowHeight`,
// each the list's cell template with its first Text reading the prefix and the row's number
// ("Row 1", "Row 2", ...). It serves the RecycledList on its own entity from its first frame.
class DemoListSource : public Component, public RecycledListSource {
public:
    int rowCount = 50;
    float rowHeight = 160;
    std::string labelPrefix = "Row ";

    void onStart() override;

    int cellCount(const RecycledList& list) const override;
    float cellSize(const RecycledList& list, int index) const override;
    Entity* cellView(RecycledList& list, int index) override;
};

}  // namespace carom

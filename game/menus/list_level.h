#pragma once

#include "engine/core/component.h"

namespace carom {

// The level-select screen's list. The game screen opens it behind its fade; until the screen is
// in the game, nothing creates one and `instance` stays empty.
class ListLevel : public Component {
public:
    static inline ListLevel* instance = nullptr;

    void onCreated() override;
    void onRemoved() override;

    // Shows the screen on the current level's row (both flags false) or on the first row.
    void OnOpen(bool scrollToFirst, bool firstOpen);
};

}  // namespace carom

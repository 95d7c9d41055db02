#pragma once

#include "engine/core/component.h"

namespace carom {

// A pen's button on the drawing screen: pressed, it clicks and puts its pen in hand. A locked
// pen's button lies under its cover, which takes the press instead.
class PenButton : public Component {
public:
    // Set in the scene: the pen, 0 to 17.
    int id = 0;

    // Bound to the button.
    void Choose();
};

}  // namespace carom

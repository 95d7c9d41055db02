#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// The game screen's keys, as desktop players expect: Esc for the menu and for the close control
// of whatever is open, R to replay, Enter or Space for the main control of what is open (next,
// retry, play). A key presses a control just as a tap would: the first control of its list that
// a tap at its middle would reach (nothing lies over it) and that takes presses. So a key does
// nothing under a fade, and never reaches the heads-up display through a popup.
class ScreenKeys : public Component {
public:
    // Set in the screen's data, each in order of preference.
    std::vector<EntityHandle> escape;
    std::vector<EntityHandle> replay;
    std::vector<EntityHandle> confirm;

    // Every frame: a key that went down in this tick presses its control.
    void onUpdate() override;

    // Whether a tap at the middle of `control` would reach it now.
    static bool reachable(EntityHandle control);

private:
    static void pressFirstReachable(const std::vector<EntityHandle>& controls);
};

}  // namespace carom

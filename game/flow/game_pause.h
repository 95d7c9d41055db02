#pragma once

#include "engine/core/component.h"

namespace carom::Games {

// Freezes game time while the application is in the background: delayed calls, tweens and
// physics stand still until it comes back.
class GamePause : public Component {
public:
    // Time scale 0 when paused, 1 when resumed, whatever it was before.
    void onApplicationPause(bool pause) override;
};

}  // namespace carom::Games

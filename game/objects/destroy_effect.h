#pragma once

#include "engine/core/component.h"

namespace carom {

// An impact effect that removes itself 0.5 s after its first frame.
class DestroyEffect : public Component {
public:
    // First frame: schedules the removal.
    void onStart() override;
};

}  // namespace carom

#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"

namespace carom {

// A blood mark: its sound 0.3 s after its first frame, gone 1 s after it.
class DestroyEffectBlood : public Component {
public:
    ClipRef blood;

    // First frame: schedules the sound (through SoundManager) and the removal.
    void onStart() override;
};

}  // namespace carom

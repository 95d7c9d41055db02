#pragma once

#include "engine/core/component.h"

namespace carom {

// Box debris that removes itself 0.65 s after its first frame.
class DestroyEffectBox : public Component {
public:
    // First frame: schedules the removal.
    void onStart() override;
};

}  // namespace carom

#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// An object's blast: like the rocket's (DestroyEffectBazooka) but always of radius 1, with its bang
// 0.3 s after it appears, when the growth is already over.
class DestroyObj : public Component {
public:
    EntityHandle cir;
    ClipRef bazookaBoom;

    // First frame: schedules the sound (through MusicManager) and starts the growth.
    void onStart() override;
};

}  // namespace carom

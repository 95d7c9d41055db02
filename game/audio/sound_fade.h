#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace carom {

// The music cross-fade of SoundManager: the source's volume falls from `level` to 0 over half the
// duration, the midpoint action runs (it changes or stops the clip), then the volume rises back over
// the other half and ends at 0.7. Advanced by scaled game time, so a time scale of 0 holds it.
class SoundFade : public Routine {
public:
    static constexpr float kEndVolume = 0.7f;

    // `level` is read on every step (the manager's volSound); it must outlive the routine, which it
    // does as the routine belongs to the manager.
    SoundFade(EntityHandle source, float duration, std::function<void()> midpoint, const float& level);
    bool moveNext(float dt) override;

private:
    void setVolume(float volume) const;

    EntityHandle source_;
    double half_;
    std::function<void()> midpoint_;
    const float& level_;
    double t_ = 0;
    bool fadingIn_ = false;
};

}  // namespace carom

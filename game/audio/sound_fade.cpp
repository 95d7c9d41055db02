#include "game/audio/sound_fade.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"

namespace carom {

SoundFade::SoundFade(EntityHandle source, float duration, std::function<void()> midpoint, const float& level)
    : source_(source), half_(duration * 0.5), midpoint_(std::move(midpoint)), level_(level) {}

// One call per tick, each the resumption after one frame's wait: a step of the fade-out, or the
// midpoint followed by the first step of the fade-in, a step of the fade-in, or the final level.
// The time sums in double so that sixty ticks of 1/60 s make a full second.
bool SoundFade::moveNext(float dt) {
    if (!fadingIn_) {
        if (t_ < half_) {
            t_ += dt;
            setVolume(level_ * (1.0f - static_cast<float>(std::clamp(t_ / half_, 0.0, 1.0))));
            return true;
        }
        setVolume(0);
        if (midpoint_) midpoint_();
        t_ = 0;
        fadingIn_ = true;
    }
    if (t_ < half_) {
        t_ += dt;
        setVolume(level_ * static_cast<float>(std::clamp(t_ / half_, 0.0, 1.0)));
        return true;
    }
    setVolume(kEndVolume);
    return false;
}

void SoundFade::setVolume(float volume) const {
    if (AudioSource* s = source_.component<AudioSource>()) s->setVolume(volume);
}

}  // namespace carom

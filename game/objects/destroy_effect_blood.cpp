/*
 * Starts two independent timers on the first frame, one for the sound and one for the removal.
 */
#include "game/objects/destroy_effect_blood.h"

#include "game/audio/sound_manager.h"
#include "game/objects/timed_removal.h"
#include "game/util/task_util.h"

namespace carom {
namespace {
// Kept below kBloodLifeSeconds: the delayed task belongs to this component and ends with it.
constexpr float kBloodSoundDelay = 0.3f;
constexpr float kBloodLifeSeconds = 1.0f;
}  // namespace

void DestroyEffectBlood::onStart() {
    TaskUtil::Delay(
        *this,
        [this] {
            if (auto* s = SoundManager::instance) s->PlayAudioClip(blood);
        },
        kBloodSoundDelay);
    removeAfter(*this, kBloodLifeSeconds);
}

}  // namespace carom

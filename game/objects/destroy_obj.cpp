/*
 * Runs a blast of fixed radius on the child `cir`, with its sound on a separate timer.
 */
#include "game/objects/destroy_obj.h"

#include "game/audio/music_manager.h"
#include "game/objects/blast_growth.h"
#include "game/objects/timed_removal.h"
#include "game/util/task_util.h"

namespace carom {
namespace {
constexpr float kPropBlastRadius = 1;
constexpr float kPropBlastGrowSeconds = 0.15f;
constexpr float kPropBlastLingerSeconds = 0.35f;
constexpr float kPropBlastSoundDelay = 0.3f;
}  // namespace

void DestroyObj::onStart() {
    // Runs beside the growth, not after it: growth ends at 0.15 s, the sound comes at 0.3 s and
    // the removal at about 0.15 + 0.35 = 0.5 s.
    TaskUtil::Delay(
        *this,
        [this] {
            if (auto* m = MusicManager::Instance()) m->PlayAudioEffect(bazookaBoom);
        },
        kPropBlastSoundDelay);
    growBlast(*this, cir, kPropBlastRadius, kPropBlastGrowSeconds, [this] {
        collapseBlast(cir);
        removeAfter(*this, kPropBlastLingerSeconds);
    });
}

}  // namespace carom

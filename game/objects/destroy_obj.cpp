#include "game/objects/destroy_obj.h"

#include "game/audio/music_manager.h"
#include "game/objects/blast_growth.h"
#include "game/objects/timed_removal.h"
#include "game/util/task_util.h"

namespace carom {
namespace {
constexpr float kRadius = 1;
constexpr float kGrowSeconds = 0.15f;
constexpr float kLingerSeconds = 0.35f;
constexpr float kSoundDelay = 0.3f;
}  // namespace

void DestroyObj::onStart() {
    TaskUtil::Delay(
        *this,
        [this] {
            if (auto* m = MusicManager::Instance()) m->PlayAudioEffect(bazookaBoom);
        },
        kSoundDelay);
    growBlast(*this, cir, kRadius, kGrowSeconds, [this] {
        collapseBlast(cir);
        removeAfter(*this, kLingerSeconds);
    });
}

}  // namespace carom

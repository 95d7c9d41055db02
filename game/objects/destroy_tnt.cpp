/*
 * Plays a sound and grows the entity's own circle, whose completion callback starts the removal
 * timer.
 */
#include "game/objects/destroy_tnt.h"

#include "engine/core/entity.h"
#include "game/audio/sound_manager.h"
#include "game/objects/blast_growth.h"
#include "game/objects/timed_removal.h"

namespace carom {
namespace {
constexpr float kTntBlastGrowSeconds = 0.35f;
constexpr float kTntBlastHoldSeconds = 0.35f;
}  // namespace

void DestroyTNT::onStart() {
    if (auto* s = SoundManager::instance) s->PlayAudioClip(TNT);
    // The circle is not collapsed afterwards, so the whole life is about 0.35 + 0.35 = 0.7 s.
    growBlast(*this, entity().handle(), maxRadius, kTntBlastGrowSeconds,
              [this] { removeAfter(*this, kTntBlastHoldSeconds); });
}

}  // namespace carom

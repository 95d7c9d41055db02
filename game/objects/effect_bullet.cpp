/*
 * Grows the entity's own circle and starts the removal timer only on completion, so it lives about
 * 0.3 + 0.6 = 0.9 s.
 */
#include "game/objects/effect_bullet.h"

#include "engine/core/entity.h"
#include "game/objects/blast_growth.h"
#include "game/objects/timed_removal.h"

namespace carom {
namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr float kHoldSeconds = 0.6f;
}  // namespace

void EffectBullet::onStart() {
    growBlast(*this, entity().handle(), maxRad, kGrowSeconds, [this] { removeAfter(*this, kHoldSeconds); });
}

}  // namespace carom

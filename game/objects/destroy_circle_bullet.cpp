/*
 * Grows the circle on its own entity, then hands that entity to a timed removal.
 */
#include "game/objects/destroy_circle_bullet.h"

#include "engine/core/entity.h"
#include "game/objects/blast_growth.h"
#include "game/objects/timed_removal.h"

namespace carom {
namespace {
constexpr float kBulletBlastGrowSeconds = 0.35f;
constexpr float kBulletBlastHoldSeconds = 0.15f;
}  // namespace

void DestroyCircleBullet::onStart() {
    // The hold is scheduled only once the growth is done, so the ring lasts 0.35 + 0.15 = 0.5 s.
    growBlast(*this, entity().handle(), maxRadius, kBulletBlastGrowSeconds,
              [this] { removeAfter(*this, kBulletBlastHoldSeconds); });
}

}  // namespace carom

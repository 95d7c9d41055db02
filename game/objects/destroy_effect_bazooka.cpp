/*
 * Chains the stages of a rocket blast: the growth's completion callback collapses the circle and
 * only then starts the timer that removes the effect.
 */
#include "game/objects/destroy_effect_bazooka.h"

#include "game/objects/blast_growth.h"
#include "game/objects/timed_removal.h"

namespace carom {
namespace {
constexpr float kRocketBlastGrowSeconds = 0.15f;
constexpr float kRocketBlastLingerSeconds = 0.35f;
}  // namespace

void DestroyEffectBazooka::onStart() {
    growBlast(*this, cir, maxRadius, kRocketBlastGrowSeconds, [this] {
        collapseBlast(cir);
        removeAfter(*this, kRocketBlastLingerSeconds);
    });
}

}  // namespace carom

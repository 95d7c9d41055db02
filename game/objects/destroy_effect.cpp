/*
 * Schedules its own removal on the first frame and does nothing else.
 */
#include "game/objects/destroy_effect.h"

#include "game/objects/timed_removal.h"

namespace carom {
namespace {
constexpr float kEffectLifeSeconds = 0.5f;
}  // namespace

void DestroyEffect::onStart() { removeAfter(*this, kEffectLifeSeconds); }

}  // namespace carom

/*
 * Removes its entity 0.65 s after its first frame through the shared timer.
 */
#include "game/objects/detroy_effect_box.h"

#include "game/objects/timed_removal.h"

namespace carom {
namespace {
constexpr float kLifeSeconds = 0.65f;
}  // namespace

void DetroyEffectBox::onStart() { removeAfter(*this, kLifeSeconds); }

}  // namespace carom

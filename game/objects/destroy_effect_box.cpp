/*
 * Gives its entity a fixed life by starting the shared removal timer on the first frame.
 */
#include "game/objects/destroy_effect_box.h"

#include "game/objects/timed_removal.h"

namespace carom {
namespace {
constexpr float kDebrisLifeSeconds = 0.65f;
}  // namespace

void DestroyEffectBox::onStart() { removeAfter(*this, kDebrisLifeSeconds); }

}  // namespace carom

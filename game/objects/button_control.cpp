/*
 * Turns trigger overlaps into the speed of another entity's animator and the height of the plate.
 * Entries and exits of the player's colliders are counted, so the button is released only when the
 * last one leaves. A box sets isBox, which nothing here clears.
 */
#include "game/objects/button_control.h"

#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "engine/core/transform.h"

namespace carom {
namespace {
constexpr float kDrivenSpeed = 0.5f;
constexpr float kPressedHeight = 0.15f;
constexpr float kReleasedHeight = 0.26f;

bool tagged(const Overlap& overlap, const char* tag) {
    Entity* other = overlap.other.get();
    return other && other->compareTag(tag);
}

}  // namespace

void ButtonControl::onStart() { setSpeed(0); }

void ButtonControl::onOverlapBegin(const Overlap& overlap) {
    if (tagged(overlap, "player")) {
        ++playerParts_;
        if (!isBox) setSpeed(kDrivenSpeed);
        setHeight(kPressedHeight);
    }
    // Stops the object even while the player stands on the button; the plate keeps its height.
    if (tagged(overlap, "box")) {
        setSpeed(0);
        isBox = true;
    }
}

void ButtonControl::onOverlapEnd(const Overlap& overlap) {
    // With two parts inside, the first exit leaves 1 and returns, and the second reaches 0 and
    // releases. Other tags return before the count is touched.
    if (!tagged(overlap, "player") || --playerParts_ > 0) return;
    // Keeps an exit without a counted entry from leaving the count below zero.
    playerParts_ = 0;
    setSpeed(0);
    setHeight(kReleasedHeight);
}

void ButtonControl::setSpeed(float speed) const {
    Entity* driven = parentObj.get();
    if (auto* animator = driven ? driven->getComponent<Animator>() : nullptr) animator->speed = speed;
}

// The plate squashes and springs back in height only.
void ButtonControl::setHeight(float y) {
    const Vec3 s = transform().localScale();
    transform().setLocalScale({s.x, y, s.z});
}

}  // namespace carom

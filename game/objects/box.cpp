#include "game/objects/box.h"

#include "engine/core/entity.h"
#include "game/util/any_tag.h"
#include "game/objects/breakable.h"

namespace carom {
namespace {
constexpr const char* kBoxDebris = "Effect/effectBox";
// In the step a falling body lands, the physics lets it sink this far into the ground (a little
// more than the 0.015 it settles at), so a box that fell MaxHeight measures a shade less.
constexpr float kLandingSink = 0.02f;
}  // namespace

void Box::onStart() { v = transform().position().xy(); }

void Box::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (!other) return;
    if (other->compareTag("bullet")) breakBox();
    if (hasAnyTag(*other, {"tnt", "box", "other"})) breakBox();
    if (other->compareTag("bg")) {
        dist = v.y - transform().position().y;
        if (dist + kLandingSink >= MaxHeight) breakBox();
    }
}

void Box::breakBox() {
    breakProp(*this, kBoxDebris, transform().position(), false);
    playThroughSoundManager(breakSound);
}

}  // namespace carom

/*
 * Sorts contacts by tag into two ways of breaking a box: a bullet breaks it inside the contact
 * handler, while a blast goes through a delayed task. Both end in breakProp with the same debris.
 */
#include "game/objects/effect_box_wood.h"

#include "engine/core/entity.h"
#include "game/objects/breakable.h"
#include "game/util/task_util.h"
#include "game/util/widgets.h"

namespace carom {
namespace {
constexpr const char* kWoodBoxDebris = "Effect/Fx_box";
constexpr float kBlastDelaySeconds = 0.1f;
}  // namespace

void EffectBoxWood::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (!other) return;
    if (other->compareTag("bullet")) breakByBullet();
    if (other->compareTag("eTNT"))
        TaskUtil::Delay(
            *this, [this] { breakByBlast(); }, kBlastDelaySeconds);
}

void EffectBoxWood::breakByBullet() {
    playThroughSoundManager(breakSound);
    if (isWire) setShown(wires, false);
    breakProp(*this, kWoodBoxDebris, transform().position(), true);
}

void EffectBoxWood::breakByBlast() {
    playThroughSoundManager(breakSound);
    // Looked up when the delay is over, so an unset Pos, or one whose entity has gone by then,
    // falls back to the box's own position.
    const Entity* at = Pos.get();
    breakProp(*this, kWoodBoxDebris, at ? at->transform().position() : transform().position(), false);
}

}  // namespace carom

/*
 * Breaks a box through one delayed path, breakLater, shared by bullets and crates. The contact
 * handler does what must be immediate, the sound and the wires, and leaves the debris to the task.
 */
#include "game/objects/effect_box_wood1.h"

#include "engine/core/entity.h"
#include "game/audio/music_manager.h"
#include "game/objects/breakable.h"
#include "game/util/task_util.h"
#include "game/util/widgets.h"

namespace carom {
namespace {
constexpr const char* kWoodBox1Debris = "Effect/effectBox";
constexpr float kBreakDelaySeconds = 0.1f;
}  // namespace

void EffectBoxWood1::onContactBegin(const Contact& contact) {
    Entity* other = contact.other.get();
    if (!other) return;
    if (other->compareTag("bullet")) {
        // A missing manager or an unset clip skips only the sound; the wires and the break still
        // follow.
        if (MusicManager* music = MusicManager::Instance(); music && !breakSound.empty())
            music->PlayAudioEffect(breakSound);
        if (isWire) setShown(wires, false);
        breakLater();
    }
    if (other->compareTag("tnt") && isTNT) breakLater();
}

void EffectBoxWood1::breakLater() {
    TaskUtil::Delay(
        *this,
        [this] {
            // Pos is resolved when the task runs, not at the hit, so the debris appears where Pos
            // is by then.
            const Entity* at = Pos.get();
            breakProp(*this, kWoodBox1Debris, at ? at->transform().position() : transform().position(), false);
        },
        kBreakDelaySeconds);
}

}  // namespace carom

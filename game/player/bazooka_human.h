#pragma once

#include "engine/assets/refs.h"
#include "game/objects/projectile.h"

namespace carom {

// The bazooka's rocket: flies straight at `speed` and explodes on its first contact, whatever it
// strikes, leaving `effectBoom` under its own parent (the level's projectile holder). A wire it
// strikes is cut. A rocket that has struck nothing for 9 s has left the level and is removed
// without a blast.
class BazookaHuman : public Projectile {
public:
    TemplateRef effectBoom;
    ClipRef bazookaBoom;

    BazookaHuman();

    // Explodes.
    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom

#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

class Body;

// The bazooka's rocket: flies straight at `speed` and explodes on its first contact, whatever it
// strikes, leaving `effectBoom` under its own parent (the level's projectile holder). A wire it
// strikes is cut. A rocket that has struck nothing for 9 s has left the level and is removed
// without a blast.
class BazookaHuman : public Component {
public:
    // The entity carrying the rocket's Body.
    EntityHandle rb;
    float speed = 30;
    TemplateRef effectBoom;
    ClipRef bazookaBoom;
    Vec2 direction;

    // Sets off along `dir` (callers pass it normalised): remembers it and sets the velocity.
    void Shoot(Vec2 dir);

    // First frame: schedules the removal of a rocket lost outside the level.
    void onStart() override;
    // Explodes.
    void onContactBegin(const Contact& contact) override;
};

}  // namespace carom

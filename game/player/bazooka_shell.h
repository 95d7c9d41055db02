#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace carom {

class Entity;

// The second rig's straight shell: glides at `speed` to the aim point the rig holds when the shell
// first moves, rests there, and explodes (`effectBoom`) on touching a box surface, an enemy or one
// of the player's projectiles. It keeps the facing the rig gave it.
class Bazooka : public Component {
public:
    // Set in the template.
    float speed = 0;
    TemplateRef effectBoom;

    // State.
    Vec3 vMove;
    bool isCollider = false;

    // First frame: takes the rig's aim point (no rig, or no aim point: the shell rests where it is).
    void onStart() override;
    // Every frame: towards the aim point in x and y, at most `speed` a second.
    void onUpdate() override;
    void onContactBegin(const Contact& contact) override;
    void onOverlapBegin(const Overlap& overlap) override;

    // `from` moved towards `to` by at most `step`, landing exactly on it when closer.
    static Vec2 moveTowards(Vec2 from, Vec2 to, float step);

private:
    void struck(Entity* other);
};

}  // namespace carom

#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

class Entity;

// What the weapons fire: the gun's and the enemies' bullets and the bazooka's rocket. It flies along
// `direction` at `speed` and is removed after a lifetime of game time from its first frame, unless
// something ends it first. What each one does on striking something stays in its own class.
class Projectile : public Component {
public:
    // The entity carrying the projectile's Body.
    EntityHandle rb;
    float speed = 30;
    Vec2 direction;

    // Sets off along `dir` (callers pass it normalised): remembers it and sets the velocity.
    void Shoot(Vec2 dir);

    // First frame: schedules the end of the lifetime.
    void onStart() override;

protected:
    explicit Projectile(float lifeSeconds) : lifeSeconds_(lifeSeconds) {}

    // Marks the projectile for removal; the handler that asks keeps running.
    void remove();
    // A blood mark where the projectile is, scaled by `scale`, that moves with `struck` from now on.
    Entity* markBlood(Entity& struck, float scale);
    // Switches `part` (a collider) off for `seconds`, so the projectile passes into or through what
    // it has just met.
    void passThrough(Component& part, float seconds);

private:
    float lifeSeconds_;
};

}  // namespace carom

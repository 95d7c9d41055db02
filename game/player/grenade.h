#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace carom {

class Body;

// The thrown grenade. It glides at `speed` towards the rig's grenade aim point and, each time it
// arrives, heads for that point mirrored across the level's horizontal axis. A grenade let go right
// at the muzzle is dropped under strong gravity instead. Touching a box surface ("boxU" from above,
// "boxL" from the side), a TNT crate or an enemy, it plays its sound, turns away, is handed to the
// physics and explodes 2 s later; a player bullet sets it off at once. One that touches nothing is gone after
// 15 s without a blast.
class Grenade : public Component {
public:
    // Glide speed towards the aim point, units per second; 0 once a box or an enemy has been touched.
    float speed = 0;
    // The aim point: the rig's grenade aim point on the first frame, mirrored on arrival and on contacts.
    Vec3 vMove;
    // The pointer's world point on the first frame, and its distance from the grenade then.
    Vec3 vv;
    float dist = 0;
    // Dropped at the muzzle: no glide.
    bool isCollision = false;
    // A box or enemy contact has been handled and no box contact has ended since.
    bool isCollider = false;
    // From the grenade to its aim point, normalised; sets the grenade's facing.
    Vec3 diffBullet;
    // The sounds of touching a box and of touching an enemy.
    ClipRef touchGround, touchEnemy;

    // Takes the aim point, drops the grenade if it was let go at the muzzle, starts the time limit.
    void onStart() override;
    // Glides towards the aim point and turns back on arrival.
    void onUpdate() override;
    // Box surfaces, crates and enemies arm the fuse; a player bullet sets it off.
    void onContactBegin(const Contact& contact) override;
    // Leaving a box surface lets the next one be handled.
    void onContactEnd(const Contact& contact) override;

private:
    Body* body() const;
    void turn();
    void freeBody();
    void arm(const ClipRef& clip);
    void explode();

    bool atAim_ = false;
    bool exploded_ = false;
};

}  // namespace carom

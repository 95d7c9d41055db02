#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

// A shell that a tower lobs: it flies on a parabola from the tower towards the x where the screen
// was last pressed, landing at the target's height, 2 units above the straight line at the middle
// of its flight, facing along its path. Every press aims the rest of the flight anew from the
// tower. It is removed on reaching the target itself.
class Boom : public Component {
public:
    // Set in the scene.
    EntityHandle tower, target;
    float speed = 0;
    float towerX = 0, targetX = 0;

    // Every frame.
    float dist = 0;
    float nextX = 0;
    float baseY = 0;
    float height = 0;
    // The pointer's world point at the last press.
    Vec2 v;

    // The rotation, in degrees, that turns the right axis along `rotation`.
    static float LookAtTarget(Vec2 rotation);

    // Every frame: a press re-aims the shell, then it takes its next step along the arc.
    void onUpdate() override;

private:
    // No arc to follow (tower straight below the aim, or tower or target missing): the shell stays.
    void rest(const char* why);

    bool resting_ = false;
};

}  // namespace carom

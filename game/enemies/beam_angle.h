#pragma once

#include "engine/core/math.h"

namespace carom {

class Transform;

// A beam's world rotation about the axis into the screen, in radians, and the unit vector along
// it: the direction a sight's ray takes before the facing is applied.
struct BeamAngle {
    float angle = 0;
    Vec2 dir;
};

BeamAngle beamAngle(const Transform& beam);

}  // namespace carom

/*
 * Converts a transform's rotation in degrees to radians and a unit direction; 90 gives about (0,
 * 1).
 */
#include "game/enemies/beam_angle.h"

#include <cmath>

#include "engine/core/transform.h"

namespace carom {

BeamAngle beamAngle(const Transform& beam) {
    const float theta = beam.rotation() * kDegToRad;
    return {theta, {std::cos(theta), std::sin(theta)}};
}

}  // namespace carom

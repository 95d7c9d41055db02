#pragma once

// Private to engine/physics.
#include <cstdint>
#include <optional>

#include "engine/physics/box2d_glue.h"
#include "engine/physics/raycast_hit.h"

namespace carom {

// The nearest fixture on the segment from `from` to `to` whose collider's layer is in `layerMask`,
// skipping triggers unless asked. Box2D's own ray cast ignores filters and reports sensors, so the
// mask and the trigger test are applied here.
std::optional<RaycastHit> nearestHit(const b2World& world, Vec2 from, Vec2 to, std::uint32_t layerMask,
                                     bool includeTriggers);

}  // namespace carom

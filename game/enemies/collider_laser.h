#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/raycast_hit.h"

namespace carom {

// A ray-cast beam under a parent transform, its long axis along local y: every frame it stretches
// to the first collider of `layerToHit` on its line, or to 25 units when none lies within 25. The
// beam looks away from `parent`'s side.
class ColliderLaser : public Component {
public:
    static constexpr float kReach = 25;

    // Set in the template.
    EntityHandle parent;
    std::uint32_t layerToHit = 0;

    // From the last frame.
    float angle = 0;
    Vec2 dir;
    std::optional<RaycastHit> hit;

    // Every frame: casts the beam and scales it to its length; logs the mask when it comes to rest on
    // something other than what stopped it the frame before.
    void onUpdate() override;
};

}  // namespace carom

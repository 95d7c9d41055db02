#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/collision_matrix.h"

namespace carom {

// The player's sight, drawn by the LineRenderer of its entity: a line from the entity along its
// local up axis, out to the end marker while that marker hangs under the sight (else `length`),
// cut short by the first solid collider on the `layers` it meets. With `bounce` it goes on from
// there for `bounceLength` as the mirror reflection a bullet would take; an enemy, where a bullet
// ends, stops it for good.
class SightLine : public Component {
public:
    // The sight's end marker (the aiming rig's Target).
    EntityHandle end;
    float length = 4;
    // Names of the layers that stop the sight; none: every layer.
    std::vector<std::string> layers;
    bool bounce = false;
    float bounceLength = 1.5f;

    // First frame: turns the layer names into a mask.
    void onStart() override;
    // Every frame while shown: rewrites the line's points.
    void onUpdate() override;
    // Hidden: the line is emptied, so a sight shown again never flashes its old points.
    void onDisable() override;

private:
    float reach() const;

    std::uint32_t mask_ = kAllLayers;
};

}  // namespace carom

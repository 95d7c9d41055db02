#pragma once

#include "engine/core/component.h"

namespace carom {

// Lays a fallen enemy where it has room. The corpse falls full length along its right axis (the
// way its x scale points); when a wall stands closer than `length` that way, it falls the other
// way if that side has more room, and slides back from the wall by whatever is still missing, so
// no part of the body lies inside a wall. Walls are the colliders of the "Wall" layer, met along
// the line `height` above (below, when negative) the corpse's origin, where the body comes to lie.
class CorpseFit : public Component {
public:
    // From the feet to the top of the head, lying.
    float length = 1.7f;
    float height = -0.6f;

    // First frame, before the fall is drawn: the corpse is placed at once.
    void onStart() override;

private:
    // The free distance from the body's line along `direction` (+1 or -1), up to `limit`.
    float room(float direction, float limit) const;
};

}  // namespace carom

#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// Moves `owner`'s entity endlessly back and forth between where it is and the world y (vertical)
// or world x of `farEnd`, one leg every `seconds`, the other coordinates untouched. Nothing moves
// without a far end or with a leg of no time.
void moveBackAndForth(Component& owner, EntityHandle farEnd, bool vertical, float seconds);

// A box that travels to `Pos` and back for as long as it exists, 2 s each way. The box's body
// should be kinematic: it is carried with the entity, so bullets meet it where it is drawn.
class BoxMove : public Component {
public:
    // True: up and down to the height of Pos; false: sideways.
    bool isVertical = false;
    EntityHandle Pos;

    // First frame: the endless travel starts.
    void onStart() override;
};

}  // namespace carom

#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// A box that travels to `Pos` and back for as long as it exists, `time` seconds each way (see
// BoxMove).
class BoxMove1 : public Component {
public:
    // True: up and down to the height of Pos; false: sideways.
    bool isVertical = false;
    EntityHandle Pos;
    float time = 2;

    // First frame: the endless travel starts.
    void onStart() override;
};

}  // namespace carom

#pragma once

#include "engine/core/component.h"

namespace carom {

// A box that turns a further quarter turn clockwise every `time` seconds, for as long as it
// exists. Each quarter eases out on its own, so the box turns in steps. Its body should be
// kinematic, so that bullets glance off it at the angle it is drawn.
class BoxRotation : public Component {
public:
    float time = 1;

    // First frame: the endless turning starts from the box's own angle.
    void onStart() override;
};

}  // namespace carom

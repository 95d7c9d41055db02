#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// Fits the level camera to the screen's shape once, when created: the levels are built for a
// 9:16 portrait screen, and the camera's size is chosen so the play area keeps about that width.
class ScaleLevelPlay : public Component {
public:
    // The entity of the orthographic camera that shows the levels.
    EntityHandle cam;
    // The screen's shape relative to 9:16 (1 on 9:16, below on taller screens), kept for inspection.
    float scaleheight = 0;

    void onCreated() override;

    // The camera size for a screen of shape `a` (width over height, divided by 9/16).
    static float cameraSize(float a);
};

}  // namespace carom

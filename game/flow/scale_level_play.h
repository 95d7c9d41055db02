#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

// Fits the level camera to the screen's shape when created and again whenever the window changes
// size. Phone shapes take their camera size from a table that keeps the play area about as wide
// as on 9:16; any shape too narrow or too wide for the table to show a whole level gets the
// smallest size that does, and the spare room around the level shows as bars.
class ScaleLevelPlay : public Component {
public:
    // The world every level is built in, centred on the camera: a 9:16 portrait screen at camera
    // size 8, from the side walls' outer edges (x = ±4.5) and the ground's foot (y = -8) to the
    // sky above the walls (y = 8). The heads-up display covers its top 1.5 and bottom 2.5 units,
    // and the levels keep what must be seen (the walls' tops, the ground's top) clear of them.
    static constexpr Vec2 kDesignArea{9, 16};

    // The entity of the orthographic camera that shows the levels.
    EntityHandle cam;
    // The screen's shape relative to 9:16 (1 on 9:16, below on taller screens), kept for inspection.
    float scaleheight = 0;

    void onCreated() override;
    // Refits after a change of the screen's size.
    void onUpdate() override;

    // The table's camera size for a screen of shape `a` (width over height, divided by 9/16).
    static float cameraSize(float a);
    // The camera size for a screen of `width` × `height` pixels: the table's where it shows the
    // whole design area, else the smallest size that does.
    static float fittedSize(int width, int height);

private:
    void fit();

    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
};

}  // namespace carom

#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace carom {

// A free-hand line: while the finger is held the line follows it, with the pen at the finger,
// and it is gone the moment the finger lifts. A new press starts a new line.
class Draw : public Component {
public:
    // The finger must move this far from the line's last point before another point is added.
    static constexpr float kMinStep = 0.03f;
    // The pen and the finger's point sit this far in front of the camera.
    static constexpr float kPenDepth = 60;

    // Set in the scene: the line (a LineRenderer) and the pen's picture.
    EntityHandle line;
    EntityHandle Pen;

    // State.
    std::vector<Vec3> pointsList;
    Vec3 mousePos;
    bool isMousePressed = false;
    bool drawing = false;

    // First frame: an empty line.
    void onStart() override;
    // Every frame: a press starts a line, a hold extends it, a release clears it. A press that
    // began on a control of the interface (a pen's button) draws nothing.
    void onUpdate() override;

private:
    void press();
    void extend(Vec2 pointer);
    void release();
};

}  // namespace carom

#pragma once

#include "engine/core/component.h"

namespace carom {

// Keeps the scaler of the canvas on its entity matched to the screen's shape, from its creation
// and after every change of the window's size: phones taller than 9:16 scale the interface with
// the screen's width, wider screens and tablets with its height, and a 9:16 screen keeps the match
// set in the screen's data. Either way the whole reference layout stays on screen, anchored to
// the window's edges.
class CanvasFit : public Component {
public:
    // The main camera's aspect (the screen's width over its height) rounded to 2 decimals.
    static float CurrentScreenAspect();
    // `value` to `digits` decimals (below 0 counts as 0), in single precision: an exact half goes
    // to the even neighbour, anything else to the nearest, halves away from zero.
    static float Round(float value, int digits);
    // The scaler's match for a rounded aspect: 0 below 0.56, 1 above, `editorMatch` at 0.56.
    static float MatchFor(float aspect, float editorMatch);

    // Takes the match its scaler has in the data, and fits.
    void onCreated() override;
    // Refits after a change of the screen's size.
    void onUpdate() override;

private:
    void fit();

    float editorMatch_ = 0;
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
};

}  // namespace carom

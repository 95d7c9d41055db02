#pragma once

namespace carom {

class CanvasScaler;

// How the game screen's interface follows the screen's shape, chosen once at start: phones taller
// than 9:16 scale it with the screen's width, wider screens and tablets with its height, and a
// 9:16 screen keeps the match set in the screen's data.
struct CanvasFit {
    // The main camera's aspect (the screen's width over its height) rounded to 2 decimals.
    static float CurrentScreenAspect();
    // `value` to `digits` decimals (below 0 counts as 0), in single precision: an exact half goes
    // to the even neighbour, anything else to the nearest, halves away from zero.
    static float Round(float value, int digits);
    // The scaler's match for a rounded aspect: 0 below 0.56, 1 above, `editorMatch` at 0.56.
    static float MatchFor(float aspect, float editorMatch);
    // Sets the scaler's match for the current screen.
    static void Fit(CanvasScaler& scaler);
};

}  // namespace carom

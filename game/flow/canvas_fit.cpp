/*
 * Chooses whether the canvas scales by width or by height from the screen's rounded aspect.
 * Creation saves the scaler's own match before the first fit overwrites it; later updates refit
 * only when the width or height differs from the last fitted size.
 */
#include "game/flow/canvas_fit.h"

#include <cmath>

#include "engine/core/entity.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"

namespace carom {
namespace {

// Narrower screens than this fit the canvas by width, wider ones by height.
constexpr float kMatchSwitchAspect = 0.56f;

}  // namespace

float CanvasFit::CurrentScreenAspect() {
    // Every camera's aspect is the screen's.
    float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    return Round(aspect, 2);
}

// At 2 digits, a 1080 by 1920 screen's 0.5625 is scaled to 56.25 and comes back as 0.56, which
// equals the switch constant exactly and so keeps the editor's match.
float CanvasFit::Round(float value, int digits) {
    float scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    float x = value * scale;
    float below = std::floor(x);
    float rounded;
    // 2.5 goes to 2 and 3.5 to 4.
    if (x - below == 0.5f)
        rounded = std::fmod(below, 2.0f) == 0 ? below : below + 1;
    else
        rounded = x >= 0 ? std::floor(x + 0.5f) : std::ceil(x - 0.5f);
    return rounded / scale;
}

float CanvasFit::MatchFor(float aspect, float editorMatch) {
    if (aspect < kMatchSwitchAspect) return 0;
    if (aspect > kMatchSwitchAspect) return 1;
    return editorMatch;
}

void CanvasFit::onCreated() {
    if (const CanvasScaler* scaler = entity().getComponent<CanvasScaler>())
        editorMatch_ = scaler->matchWidthOrHeight;
    fit();
}

void CanvasFit::onUpdate() {
    if (Screen::width() != fittedWidth_ || Screen::height() != fittedHeight_) fit();
}

void CanvasFit::fit() {
    fittedWidth_ = Screen::width();
    fittedHeight_ = Screen::height();
    if (CanvasScaler* scaler = entity().getComponent<CanvasScaler>())
        scaler->matchWidthOrHeight = MatchFor(CurrentScreenAspect(), editorMatch_);
}

}  // namespace carom

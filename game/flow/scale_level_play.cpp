#include "game/flow/scale_level_play.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace carom {
namespace {

// The 9:16 screen the levels are laid out for.
constexpr float kDesignAspect = 0.5625f;

float aspectOf(int width, int height) { return static_cast<float>(width) / static_cast<float>(height); }

}  // namespace

float ScaleLevelPlay::cameraSize(float a) {
    // The rows jump where they meet (8 just above 0.9, 9.17 at 0.9); the fit depends on it.
    if (a > 1.4f) return 8 - 2 * a;
    if (a > 1.3f) return 8 - 1.5f * a;
    if (a > 1.2f) return 8 - 1.2f * a;
    if (a > 1.0f) return 8 - 0.6f * a;
    if (a > 0.9f) return 8;
    if (a > 0.83f) return 8 + 1.3f * a;
    if (a > 0.78f) return 8 + 1.8f * a;
    if (a > 0.72f) return 8 + 4 * a;
    if (a > 0.65f) return 8 + 5 * a;
    return 8 + 6.5f * a;
}

float ScaleLevelPlay::fittedSize(int width, int height) {
    const float aspect = aspectOf(width, height);
    // Half the visible height that shows the design area's full height, and its full width.
    const float whole = std::max(kDesignArea.y / 2, kDesignArea.x / (2 * aspect));
    return std::max(cameraSize(aspect / kDesignAspect), whole);
}

void ScaleLevelPlay::onCreated() { fit(); }

void ScaleLevelPlay::onUpdate() {
    if (Screen::width() != fittedWidth_ || Screen::height() != fittedHeight_) fit();
}

void ScaleLevelPlay::fit() {
    fittedWidth_ = Screen::width();
    fittedHeight_ = Screen::height();
    scaleheight = aspectOf(fittedWidth_, fittedHeight_) / kDesignAspect;
    Camera* camera = cam.component<Camera>();
    if (!camera) return;
    camera->orthographicSize = fittedSize(fittedWidth_, fittedHeight_);
    camera->shownArea = kDesignArea;
}

}  // namespace carom

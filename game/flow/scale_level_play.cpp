#include "game/flow/scale_level_play.h"

#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace carom {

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

void ScaleLevelPlay::onCreated() {
    float a = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) / 0.5625f;
    scaleheight = a;
    Entity* e = cam.get();
    Camera* camera = e ? e->getComponent<Camera>() : nullptr;
    if (camera) camera->orthographicSize = cameraSize(a);
}

}  // namespace carom

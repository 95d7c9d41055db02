#pragma once

#include <functional>

#include "engine/core/math.h"

namespace carom {

class Assets;
class Scene;

// The game screen's template.
inline constexpr const char* kGameScreen = "Scenes/MainHome";

// Readies a new scene as the `carom` command plays it: the project's layers and collision matrix
// from the settings of `assets`, and, when `houseAds`, the desktop's house ads behind the ads SDK.
// Call before the first screen is built; `assets` must outlive the scene.
void prepareGameScene(Scene& scene, Assets& assets, bool houseAds);

// A replay's world points as screen points, through the scene's main camera as it is when each
// point is applied (the camera refits when the window changes).
std::function<Vec2(Vec2)> throughMainCamera(const Scene& scene);

}  // namespace carom

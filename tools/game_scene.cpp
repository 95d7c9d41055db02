/*
 * Applies the project's settings to a scene before any screen is built in it, and supplies the
 * mapping that turns a replay's world points into screen points.
 */
#include "tools/game_scene.h"

#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/settings_matrix.h"
#include "engine/render/camera.h"
#include "game/ads/house_ads.h"

namespace carom {

void prepareGameScene(Scene& scene, Assets& assets, bool houseAds) {
    assets.settings().applyLayers(scene.layers());
    scene.system<PhysicsWorld>().setCollisionMatrix(collisionMatrixFrom(assets.settings()));
    if (houseAds) installHouseAds(scene, assets);
}

std::function<Vec2(Vec2)> throughMainCamera(const Scene& scene) {
    // Holds the scene by reference, so the function must not outlive it; with no main camera the
    // point passes through unchanged.
    return [&scene](Vec2 world) {
        const Camera* camera = Camera::main(scene);
        return camera ? camera->worldToScreenPoint({world, 0}).xy() : world;
    };
}

}  // namespace carom

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_registry.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"

namespace carom {
namespace {

// The demo scene of the asset folder loads cleanly, its box falls, and it draws what it shows.
TEST(DemoScene, LoadsFallsAndDraws) {
    ComponentRegistry registry;
    registerRenderComponents(registry);
    registerPhysicsComponents(registry);
    Assets assets(Assets::defaultRoot(), registry);
    Screen::setSize(270, 480);
    Scene scene;
    assets.settings().applyLayers(scene.layers());
    LogCapture log;
    Entity* root = assets.instantiate(scene, "Scenes/Demo");
    ASSERT_NE(root, nullptr);
    Entity* box = scene.find("Demo/FallingBox");
    ASSERT_NE(box, nullptr);
    float startY = box->transform().position().y;
    for (int i = 0; i < 60; ++i) scene.tick();
    EXPECT_LT(box->transform().position().y, startY - 3);
    OffscreenTarget target(270, 480, assets.root());
    target.render(scene);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    // A point of the ground: its fill; the sky above the title: the sky's top colour, nearly.
    Camera* camera = Camera::main(scene);
    ASSERT_NE(camera, nullptr);
    Vec3 ground = camera->worldToScreenPoint({0, -6.5f, 0});
    EXPECT_EQ(target.picture().pixel(static_cast<int>(ground.x), static_cast<int>(ground.y)), 0xFF3D4A5Cu);
    Color sky = target.picture().color(135, 2);
    EXPECT_NEAR(sky.r, Camera::kSkyTop.r, 0.01f);
    EXPECT_NEAR(sky.b, Camera::kSkyTop.b, 0.01f);
}

}  // namespace
}  // namespace carom

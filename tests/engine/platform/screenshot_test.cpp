#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_registry.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/render_registry.h"

namespace carom {
namespace {

// Runs the demo scene for 60 ticks, in a window or headless, writes the frame it shows to a PNG
// file as `carom --screenshot` does, and reads the file back. `ground` gets the pixel where the
// main camera puts a point of the ground.
Picture demoFrame(bool window, const std::string& name, Vec3* ground = nullptr) {
    ComponentRegistry registry;
    registerRenderComponents(registry);
    registerPhysicsComponents(registry);
    Assets assets(Assets::defaultRoot(), registry);
    Scene scene;
    assets.settings().applyLayers(scene.layers());
    Application app(scene, assets.root());
    bool opened = window ? app.openWindow({270, 480, "Carom test"}) : app.openHeadless(270, 480);
    if (!opened || !assets.instantiate(scene, "Scenes/Demo")) return {};
    app.run(60);
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / name;
    if (!app.screenshot(file.string())) return {};
    if (const Camera* camera = Camera::main(scene); camera && ground)
        *ground = camera->worldToScreenPoint({0, -6.5f, 0});
    return loadPng(file.string());
}

int channelGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8)
        gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)));
    return gap;
}

TEST(Screenshot, TheHeadlessDemoFrameShowsTheGroundWhereTheCameraPutsIt) {
    Vec3 ground;
    Picture frame = demoFrame(false, "headless_demo_pixels.png", &ground);
    ASSERT_EQ(frame.width, 270);
    ASSERT_EQ(frame.height, 480);
    EXPECT_EQ(frame.pixel(static_cast<int>(ground.x), static_cast<int>(ground.y)), 0xFF3D4A5Cu);
    EXPECT_NEAR(frame.color(135, 2).b, Camera::kSkyTop.b, 0.01f);  // the sky above the title
}

// Run under a display (CTest runs it again under Xvfb): the window draws what headless draws.
TEST(Window, OpensAndItsFrameMatchesTheHeadlessOne) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Picture windowed = demoFrame(true, "window_demo.png");
    Picture headless = demoFrame(false, "headless_demo.png");
    ASSERT_FALSE(windowed.empty());
    ASSERT_EQ(windowed.width, headless.width);
    ASSERT_EQ(windowed.height, headless.height);
    // The window halves its big frame on the card, headless averages it on the CPU, so an edge
    // can land a fraction of a pixel apart. Compared at half size that fades; a shape out of
    // place does not.
    Picture a = boxDownscale(windowed, 2), b = boxDownscale(headless, 2);
    int off = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i)
        if (channelGap(a.argb[i], b.argb[i]) > 24) ++off;
    EXPECT_LT(off, static_cast<int>(a.argb.size() / 200)) << off << " pixels differ";
}

}  // namespace
}  // namespace carom

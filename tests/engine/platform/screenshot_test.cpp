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

// Each factor × factor block of `big` averaged into one pixel (a box filter), so frames can be
// compared at a coarser scale. The size is cut down to whole blocks.
Picture boxDownscale(const Picture& big, int factor) {
    Picture out;
    if (factor < 1) return out;
    out.width = big.width / factor;
    out.height = big.height / factor;
    out.argb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const std::uint32_t area = static_cast<std::uint32_t>(factor * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    std::uint32_t p = big.pixel(x * factor + dx, y * factor + dy);
                    for (int k = 0; k < 4; ++k) sum[k] += (p >> (8 * k)) & 0xFFu;
                }
            std::uint32_t result = 0;
            for (int k = 0; k < 4; ++k) result |= ((sum[k] + area / 2) / area) << (8 * k);
            out.argb[static_cast<std::size_t>(y * out.width + x)] = result;
        }
    return out;
}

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
    // The window's renderer and the headless one can rasterise an edge a fraction of a pixel
    // apart. Compared at half size that fades; a shape out of place does not.
    Picture a = boxDownscale(windowed, 2), b = boxDownscale(headless, 2);
    int off = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i)
        if (channelGap(a.argb[i], b.argb[i]) > 24) ++off;
    EXPECT_LT(off, static_cast<int>(a.argb.size() / 200)) << off << " pixels differ";
}

}  // namespace
}  // namespace carom

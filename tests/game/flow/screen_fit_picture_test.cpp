#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

// The fill of the levels' walls and ground.
constexpr Color kWallFill{0x3D / 255.0f, 0x4A / 255.0f, 0x5C / 255.0f, 1};
// Inside level 1's two walls near their tops, and inside its ground below each wall, just above
// the bottom panel: the level's four corners as a player sees them.
constexpr Vec2 kLevelCorners[] = {{-4.3f, 6.2f}, {4.3f, 6.2f}, {-4.3f, -5.4f}, {4.3f, -5.4f}};

float gap(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

struct Shot {
    int width, height;
    // World points beside the level, where the window has room to spare.
    Vec2 spare[2];
};

void PrintTo(const Shot& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class ScreenFitPicture : public ::testing::TestWithParam<Shot> {
protected:
    test::GameScreen game;
};

// The game screen as `carom --headless --window WxH --screenshot` writes it, read back from the file.
TEST_P(ScreenFitPicture, TheWholeLevelIsDrawnWithBarsBesideIt) {
    const Shot& shot = GetParam();
    test::GameScreen::Options options;
    options.width = shot.width;
    options.height = shot.height;
    game.start(options);
    Application app(game.scene(), Assets::current()->root());
    ASSERT_TRUE(app.openHeadless(shot.width, shot.height));
    app.run(1);
    // The process id keeps two test runs at once (two builds) off each other's file.
    const std::string name = "screen_fit_" + std::to_string(shot.width) + "x" + std::to_string(shot.height) + "_" +
                             std::to_string(::getpid()) + ".png";
    const std::string file = (std::filesystem::path(::testing::TempDir()) / name).string();
    ASSERT_TRUE(app.screenshot(file));
    const Picture picture = loadPng(file);
    ASSERT_EQ(picture.width, shot.width);
    ASSERT_EQ(picture.height, shot.height);

    const Camera* camera = Camera::main(game.scene());
    ASSERT_NE(camera, nullptr);
    auto colorAt = [&](Vec2 world) {
        Vec3 p = camera->worldToScreenPoint({world, 0});
        return picture.color(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    for (Vec2 corner : kLevelCorners)
        EXPECT_LT(gap(colorAt(corner), kWallFill), 0.03f) << "level corner " << corner.x << ", " << corner.y;
    for (Vec2 beside : shot.spare)
        EXPECT_LT(gap(colorAt(beside), camera->backgroundColor), 0.03f)
            << "bar at " << beside.x << ", " << beside.y;
    // Between the walls, the sky.
    EXPECT_GT(gap(colorAt({0, 4}), camera->backgroundColor), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenFitPicture,
                         ::testing::Values(Shot{800, 600, {{-6.5f, 0}, {6.5f, 0}}},
                                           Shot{400, 1600, {{0, 12}, {0, -12}}}),
                         [](const ::testing::TestParamInfo<Shot>& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace carom

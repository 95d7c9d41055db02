/*
 * Runs the application without a window for 30 ticks and checks the screen size, the tick count
 * and the saved screenshot.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace carom {
namespace {

TEST(Application, HeadlessRunsTheTicksAndWritesAScreenshot) {
    Scene scene;
    scene.createEntity("Main Camera").addComponent<Camera>();
    Application app(scene, AssetRoot(Assets::defaultRoot()));
    ASSERT_TRUE(app.openHeadless(90, 160));
    EXPECT_EQ(Screen::width(), 90);
    EXPECT_EQ(Screen::height(), 160);
    EXPECT_EQ(app.run(30), 30u);
    EXPECT_EQ(scene.time().tickCount(), 30u);
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "application_headless.png";
    // Removes the picture of an earlier run, so the size checked below belongs to this one.
    std::filesystem::remove(file);
    ASSERT_TRUE(app.screenshot(file.string()));
    // A rough check that the file has content; the pixels are not examined.
    EXPECT_GT(std::filesystem::file_size(file), 100u);
}

}  // namespace
}  // namespace carom

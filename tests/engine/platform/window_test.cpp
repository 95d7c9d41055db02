/*
 * Opens a real window with the software renderer, runs six ticks and checks the log lines about
 * renderer and pacing as well as the collected statistics. Statistics are switched on before the
 * run, and the log capture starts before the window opens so that it catches both messages.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/platform/frame_stats.h"
#include "engine/render/camera.h"

namespace carom {
namespace {

// Run under a display (CTest runs it again under Xvfb).
TEST(Window, SaysWhichRendererItUsesAndHowItPacesAndTimesTheRun) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Scene scene;
    scene.createEntity("Main Camera").addComponent<Camera>();
    Application app(scene, AssetRoot(Assets::defaultRoot()));
    app.collectStats();
    LogCapture log;
    ASSERT_TRUE(app.openWindow({90, 160, "Carom test", RendererOption::Software}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "window renderer: software (as asked)",
                               "frame pacing: 60 frames a second by the clock (the renderer has no vsync)",
                           }));
    EXPECT_EQ(app.run(6), 6u);
    EXPECT_EQ(app.stats().ticks(), 6u);
    // Ticks are counted exactly, but one presented frame can cover several ticks, so only a lower
    // bound is checked for frames.
    EXPECT_GE(app.stats().frames(), 1u);
    EXPECT_EQ(app.stats().report().size(), 3u);  // frames, frame times, tick times
}

}  // namespace
}  // namespace carom

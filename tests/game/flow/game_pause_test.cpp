#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/flow/game_pause.h"
#include "game/util/task_util.h"

namespace carom {
namespace {

TEST(GamePause, TimeStandsStillWhilePausedAndRunsAtFullSpeedAfter) {
    Scene scene;
    Entity& e = scene.createEntity("GamePause");
    e.addComponent<Games::GamePause>();
    scene.time().setTimeScale(0.5f);
    scene.setApplicationPaused(true);
    EXPECT_EQ(scene.time().timeScale(), 0.0f);
    scene.setApplicationPaused(false);
    EXPECT_EQ(scene.time().timeScale(), 1.0f);
}

TEST(GamePause, ADelayKeepsItsGameTimeOffsetAcrossAPause) {
    Scene scene;
    Entity& e = scene.createEntity("GameScreen");
    auto& pause = e.addComponent<Games::GamePause>();
    std::uint64_t firedAt = 0;
    TaskUtil::Delay(pause, [&] { firedAt = scene.time().tickCount(); }, 0.5f);
    for (int i = 0; i < 12; ++i) scene.tick();  // 0.2 s
    scene.setApplicationPaused(true);
    for (int i = 0; i < 600; ++i) scene.tick();  // ten seconds in the background
    EXPECT_EQ(firedAt, 0u);
    scene.setApplicationPaused(false);
    while (firedAt == 0 && scene.time().tickCount() < 2000) scene.tick();
    // 0.3 s of game time were still owed after the pause: 18 more ticks, give or take one.
    EXPECT_NEAR(static_cast<double>(firedAt), 12 + 600 + 18, 1.0);
    EXPECT_NEAR(scene.time().time(), 0.5, 1.5 / 60);
}

TEST(GamePause, AnInactiveComponentHearsNothing) {
    Scene scene;
    Entity& e = scene.createEntity("GamePause");
    e.addComponent<Games::GamePause>();
    e.setActive(false);
    scene.setApplicationPaused(true);
    EXPECT_EQ(scene.time().timeScale(), 1.0f);
}

}  // namespace
}  // namespace carom

#include "tools/stuck_watch.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/menus/rate_controller.h"
#include "tests/game/flow/game_screen.h"
#include "tools/screen_probe.h"

namespace carom {
namespace {

// Ticks `scene` `ticks` times, showing each tick to the watcher; what it found.
std::vector<StuckState> watchFor(Scene& scene, ScreenProbe& probe, StuckWatch& watch, int ticks,
                                 bool paused = false) {
    std::vector<StuckState> found;
    for (int i = 0; i < ticks; ++i) {
        scene.tick();
        for (const StuckState& s : watch.observe(probe.read(paused), scene.time().tickCount()))
            found.push_back(s);
    }
    return found;
}

struct FrozenCase {
    const char* name;
    float timeScale;
    bool paused;
    std::size_t found;
};

// A scene with nothing on screen: its clock must run unless the application is away.
TEST(StuckWatch, AClockThatStandsStillWithNothingOnScreenIsStuckOnce) {
    for (const FrozenCase& c : {FrozenCase{"frozen", 0, false, 1}, FrozenCase{"frozen, away", 0, true, 0},
                                FrozenCase{"running", 1, false, 0}}) {
        Scene scene;
        scene.time().setTimeScale(c.timeScale);
        ScreenProbe probe(scene);
        StuckWatch watch;
        const std::vector<StuckState> found = watchFor(scene, probe, watch, 900, c.paused);
        ASSERT_EQ(found.size(), c.found) << c.name;
        if (found.empty()) continue;
        EXPECT_EQ(found[0].kind, StuckKind::ClockStopped);
        // Still from the first tick on, reported once its five seconds have passed.
        EXPECT_EQ(found[0].since, 1u);
        EXPECT_EQ(found[0].tick, 301u);
        EXPECT_EQ(found[0].level, 0);
    }
}

TEST(StuckWatch, ADeathWithNoPopupAfterItIsStuck) {
    test::GameScreen game;
    game.start();
    ScreenProbe probe(game.scene());
    StuckWatch watch;
    ASSERT_TRUE(watchFor(game.scene(), probe, watch, 60).empty());
    // The flag alone: nothing starts the lose road, so no popup ever comes.
    game.screen().isDie = true;
    const std::vector<StuckState> found = watchFor(game.scene(), probe, watch, 240);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, StuckKind::NoPopup);
    EXPECT_EQ(found[0].level, 1);
    EXPECT_EQ(found[0].tick - found[0].since, 179u);
}

// A win popup waits for the rating prompt, however long the player reads it; once the prompt is
// closed the popup's usual wait starts.
TEST(StuckWatch, AWinPopupWaitingForTheRatingPromptIsNotStuck) {
    test::GameScreen game;
    game.start();
    ScreenProbe probe(game.scene());
    StuckWatch watch;
    game.controller().CurrentLevelID = 5;
    game.screen().isWin = true;
    ASSERT_TRUE(RateController::instance->CheckRateStatus()) << "asked without the win popup's road";
    EXPECT_TRUE(watchFor(game.scene(), probe, watch, 900).empty());
    RateController::instance->ratePopup.get()->setActive(false);
    const std::vector<StuckState> found = watchFor(game.scene(), probe, watch, 240);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, StuckKind::NoPopup);
}

TEST(StuckWatch, AReplayPressThatBringsNoFreshLevelIsStuck) {
    test::GameScreen game;
    game.start();
    ScreenProbe probe(game.scene());
    StuckWatch watch;
    // With the level controller gone, the replay fades the screen and loads nothing.
    game.scene().destroy(game.controller().entity());
    game.ticks(1);
    game.tap(test::paths::kReplay);
    const std::vector<StuckState> found = watchFor(game.scene(), probe, watch, 240);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, StuckKind::ReplayIgnored);
}

TEST(StuckWatch, AReplayThatRestartsTheLevelIsNotStuck) {
    test::GameScreen game;
    game.start();
    ScreenProbe probe(game.scene());
    StuckWatch watch;
    const LevelKey before = probe.read(false).level;
    ASSERT_TRUE(before);
    game.tap(test::paths::kReplay);
    EXPECT_TRUE(watchFor(game.scene(), probe, watch, 240).empty());
    const LevelKey after = probe.read(false).level;
    EXPECT_TRUE(after);
    EXPECT_NE(after, before);
}

}  // namespace
}  // namespace carom

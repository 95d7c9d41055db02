/*
 * Follows the aiming hint of level 1 through shots, replays, a win and restarts. Whether the hand
 * shows is sampled tick by tick over a whole loop of its demonstration, because a single look
 * could not tell a hidden hand from one that blinks. The shots are real drags on the game screen,
 * and the lasting part of the state is read from the save store.
 */
#include "game/player/tutorial_aim.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "game/save/data_manager.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

using namespace test;

// Level 1's aiming hint on the real game screen, played through its input.
class TutorialAimTest : public ::testing::Test {
protected:
    void SetUp() override { g.start(); }

    // Looked up afresh on each call, so no pointer to a hint is kept across a replay or a restart;
    // null when there is no level or no hand in it.
    TutorialAim* hint() const {
        Entity* e = g.level() ? g.level()->entity().findChild("TutorialHand") : nullptr;
        return e ? e->getComponent<TutorialAim>() : nullptr;
    }
    // Whether the hand shows at every tick of a whole loop of the demonstration / at none.
    bool showsThroughALoop() {
        return forLoop([](bool shown) { return shown; });
    }
    bool hiddenThroughALoop() {
        return forLoop([](bool shown) { return !shown; });
    }
    template <class F>
    bool forLoop(F wanted) {
        for (int t = 0; t < static_cast<int>(TutorialAim::kLoop * 60) + 10; ++t) {
            g.ticks(1);
            // A missing hint fails the hidden check as well as the shown one, so a hidden result
            // means the hand is there but not showing.
            if (!hint() || !wanted(hint()->showing())) return false;
        }
        return true;
    }
    // A gun shot into the floor: the enemy lives.
    void missOnce() { g.drag(level1::kAimFrom, level1::kAimAtGround); }
    void winLevel1() {
        g.drag(level1::kAimFrom, level1::kAimAtEnemy);
        // A failed ASSERT leaves only this helper, not the test that called it, so the calling
        // test still runs on to its own checks.
        ASSERT_TRUE(g.runUntilDecided(400));
        ASSERT_EQ(g.level()->outcome(), LevelPlayer::Outcome::Won);
        g.seconds(2);
    }
    void replay(const char* path) {
        g.tap(path);
        g.seconds(2);
        ASSERT_EQ(g.levelNumber(), 1);
    }

    GameScreen g;
};

TEST_F(TutorialAimTest, TheHandShowsFromTheStartOfLevelOneAndGoesAtTheFirstShot) {
    ASSERT_EQ(g.levelNumber(), 1);
    ASSERT_NE(hint(), nullptr);
    g.seconds(1);
    EXPECT_TRUE(showsThroughALoop());
    missOnce();
    EXPECT_EQ(g.level()->countBulletStar, 1);
    EXPECT_TRUE(hiddenThroughALoop());
}

TEST_F(TutorialAimTest, TheHandStepsAsideWhileThePlayerAimsAndTakesNoPress) {
    g.seconds(1);
    Input& input = g.scene().system<Input>();
    // Only the press is queued here. The pointer stays down for the whole loop below, and the
    // release at the enemy then fires the shot without any move in between.
    input.queue(PointerEvent{PointerAction::Down, g.screenOf(level1::kAimFrom)});
    g.ticks(1);
    EXPECT_TRUE(hiddenThroughALoop());
    input.queue(PointerEvent{PointerAction::Up, g.screenOf(level1::kAimAtEnemy)});
    ASSERT_TRUE(g.runUntilDecided(400));
    EXPECT_EQ(g.level()->outcome(), LevelPlayer::Outcome::Won) << "the hand took the shot's press";
}

TEST_F(TutorialAimTest, EachAttemptOfLevelOneShowsItAgainUntilTheLevelIsWon) {
    g.seconds(1);
    missOnce();
    replay(paths::kReplay);
    EXPECT_TRUE(showsThroughALoop());
    EXPECT_FALSE(DataManager::TutorialAimDone());
}

TEST_F(TutorialAimTest, OnceLevelOneIsWonTheHandNeverShowsAgain) {
    g.seconds(1);
    winLevel1();
    EXPECT_EQ(g.store().getInt("TutorialAimDone", 0), 1);
    replay(paths::kWinReplay);
    EXPECT_TRUE(hiddenThroughALoop());
    g.restart();
    ASSERT_EQ(g.levelNumber(), 1);
    EXPECT_TRUE(hiddenThroughALoop());
}

TEST_F(TutorialAimTest, ASaveThatWonLevelOneBeforeTheHintExistedShowsNoHand) {
    // Level 1 keeps its stars under "lv2", so this is a save with the level won at two stars; the
    // test itself never sets the hint's own flag.
    g.store().setInt("lv2", 2);
    g.restart();
    EXPECT_TRUE(hiddenThroughALoop());
}

}  // namespace
}  // namespace carom

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

using test::GameScreen;
namespace paths = test::paths;

using namespace test::level1;

long count(const LogCapture& log, const std::string& line) {
    return std::count(log.lines().begin(), log.lines().end(), line);
}

class LevelDecision : public ::testing::Test {
protected:
    void SetUp() override { game.start(); }
    // Fires the shot that kills level 1's enemy and ticks until it has died.
    void killTheEnemy() {
        game.drag(kAimFrom, kAimAtEnemy);
        for (int i = 0; i < 120 && game.level()->countEnemy > 0; ++i) game.ticks(1);
        ASSERT_EQ(game.level()->countEnemy, 0);
    }
    GameScreen game;
};

// The win falls due behind the menu; on resume the player's own rocket kills them before the
// decision: the level is lost, with the lose popup, and never also won.
TEST_F(LevelDecision, ADeathAfterTheMenuBeforeThePendingWinLosesTheLevel) {
    LevelPlayer& lv = *game.level();
    lv.sumBulletBazooka = lv.countBulletBazooka = 1;
    killTheEnemy();
    game.tap(paths::kBazooka);
    game.tap(paths::kMenu);
    game.seconds(1.5f);
    ASSERT_TRUE(game.screen().menuOpen());
    EXPECT_TRUE(lv.winPending());
    EXPECT_FALSE(game.screen().isWin);
    game.tap(paths::kMenuPlay);
    game.seconds(0.4f);
    game.drag(kAimFrom, kAimAtOwnFeet);
    game.seconds(3.0f);
    EXPECT_TRUE(game.screen().isDie);
    EXPECT_FALSE(game.screen().isWin);
    EXPECT_EQ(lv.outcome(), LevelPlayer::Outcome::Lost);
    EXPECT_TRUE(game.shown(paths::kLosePopup));
    EXPECT_FALSE(game.shown(paths::kWinPopup));
    EXPECT_EQ(count(game.log, "Complete 01"), 1);
    // And the way out works.
    game.tap(paths::kLoseReplay);
    game.seconds(1.0f);
    EXPECT_NE(game.level(), &lv);
    EXPECT_FALSE(game.shown(paths::kLosePopup));
}

// Once decided, later reports (another enemy's death, a blow that fells the player) change
// nothing: no second rating, popup, interstitial request or level event.
TEST_F(LevelDecision, ReportsAfterTheDecisionChangeNothing) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        game.restart();
        LevelPlayer& lv = *game.level();
        if (won) {
            killTheEnemy();
        } else {
            lv.sumBulletBazooka = lv.countBulletBazooka = 1;
            game.tap(paths::kBazooka);
            game.drag(kAimFrom, kAimAtOwnFeet);
        }
        game.seconds(3.0f);
        ASSERT_EQ(lv.outcome(), won ? LevelPlayer::Outcome::Won : LevelPlayer::Outcome::Lost);
        const int stars = game.screen().countStar;
        lv.OnCountEnemyDie();
        lv.CheckLose();
        game.seconds(3.0f);
        EXPECT_EQ(game.screen().countStar, stars);
        // The one enemy counted once, whenever it died.
        EXPECT_EQ(game.text("MainHome/Canvas/ParentLevel/Progress/textProgress"), "100%");
        EXPECT_EQ(game.shown(paths::kWinPopup), won);
        EXPECT_EQ(game.shown(paths::kLosePopup), !won);
        EXPECT_EQ(count(game.log, "Complete 01"), won ? 1 : 2) << "one per run of the level";
        EXPECT_EQ(count(game.log, "ShoWinterstitial"), won ? 1 : 2);
    }
}

// A settings popup opened just before the win must not hide the win popup.
TEST_F(LevelDecision, TheWinPopupIsShownOverWhateverWasOpened) {
    killTheEnemy();
    game.tap(paths::kSettings);
    game.seconds(0.3f);
    ASSERT_TRUE(game.shown(paths::kSettingPopup));
    game.seconds(2.5f);
    EXPECT_TRUE(game.shown(paths::kWinPopup));
    EXPECT_FALSE(game.shown(paths::kSettingPopup));
    game.tap(paths::kSettings);
    EXPECT_FALSE(game.shown(paths::kSettingPopup)) << "nothing opens over a decided level";
}

}  // namespace
}  // namespace carom

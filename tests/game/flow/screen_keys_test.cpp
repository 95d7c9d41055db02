/*
 * Presses Escape, Enter, Space and R on the game screen and checks which control each one works in
 * play, in the menu, on the popups and on the select screen. The fixture starts a new game for
 * each test, and its helpers reach a win or a loss through real drags and taps. Game time is
 * advanced between a press and its checks, because screens open, close and reload over several
 * ticks. A key goes to what lies on top, so several tests also check that nothing behind it
 * reacted.
 */
#include <gtest/gtest.h>

#include "engine/input/pointer_event.h"
#include "game/flow/screen_keys.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

using test::GameScreen;
namespace paths = test::paths;
using namespace test::level1;

constexpr const char* kSelectControl = "MainHome/Canvas/containerSelect";

class ScreenKeysTest : public ::testing::Test {
protected:
    void SetUp() override { game.start(); }
    // A press and release, then the press animation's tenth of a second.
    void press(Key k) {
        game.key(k, true);
        game.key(k, false);
        game.seconds(0.1f);
    }
    // Needs level 1 in play, as the aim points belong to it. The win popup is fully faded in 2.15
    // s after the enemy dies, so 3.5 s leaves 1.35 s for the shot to hit.
    void winTheLevel() {
        game.drag(kAimFrom, kAimAtEnemy);
        game.seconds(3.5f);
        ASSERT_TRUE(game.shown(paths::kWinPopup));
    }
    // Sets both bazooka counts to 1 before tapping the control, then fires at the player's own
    // feet. The lose popup is fully faded in 2.15 s after the loss, which leaves 1.85 s of the 4 s
    // for the rocket.
    void loseTheLevel() {
        LevelPlayer& lv = *game.level();
        lv.sumBulletBazooka = lv.countBulletBazooka = 1;
        game.tap(paths::kBazooka);
        game.drag(kAimFrom, kAimAtOwnFeet);
        game.seconds(4.0f);
        ASSERT_TRUE(game.shown(paths::kLosePopup));
    }
    GameScreen game;
};

TEST_F(ScreenKeysTest, EscapeOpensTheMenuAndClosesIt) {
    press(Key::Escape);
    game.seconds(1.0f);
    ASSERT_TRUE(game.screen().menuOpen());
    EXPECT_TRUE(game.shown("MainHome/Canvas/Image_Play"));
    press(Key::Escape);
    game.seconds(0.6f);
    EXPECT_FALSE(game.screen().menuOpen());
    EXPECT_FALSE(game.shown("MainHome/Canvas/Image_Play"));
    EXPECT_FALSE(game.screen().playBlocked());
}

TEST_F(ScreenKeysTest, EnterAndSpaceResumeFromTheMenu) {
    // Both keys share one game, so the second pass relies on the first having closed the menu;
    // otherwise its Escape would close the menu instead of opening it.
    for (Key k : {Key::Enter, Key::Space}) {
        press(Key::Escape);
        game.seconds(1.0f);
        ASSERT_TRUE(game.screen().menuOpen());
        press(k);
        game.seconds(0.6f);
        EXPECT_FALSE(game.screen().menuOpen());
    }
}

TEST_F(ScreenKeysTest, EscapeClosesTheSettingsPopupAndRWaitsBehindIt) {
    game.tap(paths::kSettings);
    game.seconds(0.4f);
    ASSERT_TRUE(game.shown(paths::kSettingPopup));
    // A replay puts a new level object in place, so an unchanged pointer later shows that R did
    // nothing.
    LevelPlayer* before = game.level();
    press(Key::R);
    game.seconds(1.0f);
    EXPECT_EQ(game.level(), before) << "the popup lies over the replay control";
    press(Key::Escape);
    EXPECT_FALSE(game.shown(paths::kSettingPopup));
    EXPECT_FALSE(game.screen().menuOpen()) << "one key, one control";
}

TEST_F(ScreenKeysTest, RReplaysDuringPlayAndAsksForItsInterstitialAtOnce) {
    LevelPlayer* before = game.level();
    // Emptied so that the entry found below can come only from this press, and it is looked for
    // before the replay has had its second to finish.
    game.log.clear();
    press(Key::R);
    EXPECT_TRUE(game.log.contains("RePlayClick"));
    game.seconds(1.0f);
    EXPECT_NE(game.level(), before);
    EXPECT_EQ(game.levelNumber(), 1);
}

TEST_F(ScreenKeysTest, OnTheWinPopupEnterGoesOnAndRReplays) {
    winTheLevel();
    // R comes first because it stays on level 1, where the helper can win again; Enter moves on to
    // level 2.
    press(Key::R);
    game.seconds(1.0f);
    EXPECT_FALSE(game.shown(paths::kWinPopup));
    EXPECT_EQ(game.levelNumber(), 1);
    winTheLevel();
    press(Key::Enter);
    game.seconds(1.0f);
    EXPECT_FALSE(game.shown(paths::kWinPopup));
    EXPECT_EQ(game.levelNumber(), 2);
}

TEST_F(ScreenKeysTest, OnTheLosePopupSpaceRetriesAndEscapeDoesNothing) {
    loseTheLevel();
    press(Key::Escape);
    game.seconds(1.0f);
    EXPECT_TRUE(game.shown(paths::kLosePopup));
    EXPECT_FALSE(game.screen().menuOpen());
    LevelPlayer* lost = game.level();
    press(Key::Space);
    game.seconds(1.0f);
    EXPECT_FALSE(game.shown(paths::kLosePopup));
    EXPECT_NE(game.level(), lost);
    EXPECT_FALSE(game.screen().isDie);
}

TEST_F(ScreenKeysTest, EscapeLeavesTheSelectScreen) {
    game.tap("MainHome/Canvas/panel_Top/Levels");
    game.seconds(1.0f);
    ASSERT_TRUE(game.shown(kSelectControl));
    press(Key::Escape);
    game.seconds(1.0f);
    EXPECT_FALSE(game.shown(kSelectControl));
    EXPECT_FALSE(game.screen().menuOpen()) << "the menu behind it stays shut";
}

// Under the screen fade nothing is on top but the fade: keys wait for it to lift.
TEST_F(ScreenKeysTest, KeysDoNothingUnderAFade) {
    game.tap(paths::kReplay);
    ASSERT_TRUE(game.shown("MainHome/FadeCanvas/fadeScreen"));
    EXPECT_FALSE(ScreenKeys::reachable(game.scene().find(paths::kMenu)->handle()));
    press(Key::Escape);
    // The press is not kept for later: the menu is still shut 1.1 s after it.
    game.seconds(1.0f);
    EXPECT_FALSE(game.screen().menuOpen());
}

}  // namespace
}  // namespace carom

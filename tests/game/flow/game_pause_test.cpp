#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/flow/game_pause.h"
#include "game/util/task_util.h"
#include "engine/input/input.h"
#include "tests/game/flow/game_screen.h"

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

namespace carom {
namespace {

using test::GameScreen;
namespace paths = test::paths;

using namespace test::level1;
constexpr const char* kOverlay = "MainHome/PauseCanvas/PauseOverlay";

std::size_t projectiles(const GameScreen& game) {
    Entity* holder = game.level()->parentBullet.get();
    return holder ? holder->children().size() : 0;
}

Vec2 playerAt(GameScreen& game) { return game.level()->Human.get()->transform().position().xy(); }

// Minimised with an aim held: the overlay shows, time stands, and neither the release, the keys
// nor a press on the heads-up display does anything but resume.
TEST(GamePauseOnScreen, APausedGameShowsItAndTakesNothingUntilAPressResumesIt) {
    GameScreen game;
    game.start();
    Input& input = game.scene().system<Input>();
    input.queue(PointerEvent{PointerAction::Down, game.screenOf(kAimFrom)});
    game.ticks(1);
    input.queue(PointerEvent{PointerAction::Move, game.screenOf(kAimAtGround)});
    game.ticks(2);
    game.scene().setApplicationPaused(true);
    game.ticks(1);
    EXPECT_TRUE(game.shown(kOverlay));
    EXPECT_EQ(game.scene().time().timeScale(), 0.0f);
    const double clock = game.scene().time().time();
    const Vec2 standing = playerAt(game);
    input.queue(PointerEvent{PointerAction::Up, game.screenOf(kAimAtGround)});
    game.ticks(2);
    game.key(Key::Right, true);
    game.seconds(1.0f);
    game.key(Key::Right, false);
    EXPECT_EQ(game.level()->countBullet, 3) << "nothing is charged while paused";
    EXPECT_EQ(projectiles(game), 0u);
    EXPECT_EQ(game.scene().time().time(), clock);
    EXPECT_EQ(playerAt(game), standing);
    EXPECT_FALSE(game.log.contains("move R"));

    game.tap(paths::kGun);
    EXPECT_FALSE(game.shown(kOverlay));
    EXPECT_EQ(game.scene().time().timeScale(), 1.0f);
    EXPECT_FALSE(game.screen().isMove) << "the press resumed play and reached nothing below";
    game.drag(kAimFrom, kAimAtGround);
    ASSERT_EQ(projectiles(game), 1u);
    Entity* bullet = game.level()->parentBullet.get()->children().front();
    const Vec2 muzzle = bullet->transform().position().xy();
    game.ticks(3);
    EXPECT_EQ(game.level()->countBullet, 2);
    EXPECT_GT(distance(bullet->transform().position().xy(), muzzle), 0.5f) << "the shot flies";
}

// A pause at any moment after the last input leaves the recorded win as it was: nothing hangs.
class PauseMoment : public ::testing::TestWithParam<int> {};

TEST_P(PauseMoment, TheRecordedWinStillHappens) {
    GameScreen game;
    game.start({.replay = test::solutionOf(1)});
    game.ticks(GetParam() - 90);
    game.scene().setApplicationPaused(true);
    game.seconds(10.0f);
    game.tapAt(game.middleOf(kOverlay));
    ASSERT_TRUE(game.runUntilDecided(400));
    game.seconds(2.5f);
    EXPECT_TRUE(game.screen().isWin);
    EXPECT_EQ(game.screen().countStar, 3);
    EXPECT_TRUE(game.shown(paths::kWinPopup));
}

// Ticks from the screen's start: the bullet in flight, the enemy dying, the win's delay.
INSTANTIATE_TEST_SUITE_P(AfterTheShot, PauseMoment, ::testing::Values(84, 90, 100, 125),
                         [](const ::testing::TestParamInfo<int>& p) { return "tick_" + std::to_string(p.param); });

// A rewarded video stops the game's time while it shows, a pause of the application under it
// included; closing it gives the time back, and the refilled gun fires a shot that flies.
TEST(GamePauseOnScreen, AFullScreenAdStopsTimeUntilItsCloseGivesItBack) {
    GameScreen game;
    game.start({.ads = true, .replay = {}});
    for (int i = 0; i < 3; ++i) {
        game.drag(kAimFrom, kAimAtGround);
        game.seconds(0.5f);
    }
    ASSERT_EQ(game.level()->countBullet, 0);
    game.tap(paths::kGun);
    ASSERT_NE(game.scene().find("HouseAd"), nullptr) << "the rewarded video shows";
    EXPECT_EQ(game.scene().time().timeScale(), 0.0f);
    EXPECT_FALSE(game.shown(kOverlay)) << "the ad covers the game; no pause overlay";
    game.scene().setApplicationPaused(true);
    game.ticks(30);
    game.scene().setApplicationPaused(false);
    game.ticks(1);
    EXPECT_EQ(game.scene().time().timeScale(), 0.0f) << "still behind the ad";
    game.ticks(300);
    game.tap("HouseAd/Close");
    game.ticks(1);
    EXPECT_EQ(game.scene().find("HouseAd"), nullptr);
    EXPECT_EQ(game.scene().time().timeScale(), 1.0f);
    EXPECT_FALSE(game.shown(paths::kSettingPopup)) << "the close reached nothing below";
    EXPECT_EQ(game.level()->countBullet, 3);
    const std::size_t flying = projectiles(game);
    game.drag(kAimFrom, kAimAtGround);
    game.ticks(3);
    EXPECT_EQ(game.level()->countBullet, 2);
    EXPECT_EQ(projectiles(game), flying + 1);
}

}  // namespace
}  // namespace carom

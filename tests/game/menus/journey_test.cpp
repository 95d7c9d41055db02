#include <gtest/gtest.h>

#include "tests/game/flow/game_screen.h"
#include "tests/game/menus/level_select.h"
#include "game/save/data_manager.h"

namespace carom {
namespace {

using test::GameScreen;
namespace paths = test::paths;
namespace sel = test::select;
using test::level1::kAimFrom;

constexpr const char* kWinLevels = "MainHome/PopupCanvas/popUpWin/Card/Levels";

// The player's own rocket at their feet: a sure way to lose any level with a bazooka shot given.
void loseByOwnRocket(GameScreen& game) {
    LevelPlayer& lv = *game.level();
    lv.sumBulletBazooka = lv.countBulletBazooka = 1;
    game.tap(paths::kBazooka);
    const Vec2 feet = game.level()->entity().findChild("Player")->transform().position().xy();
    game.drag(kAimFrom, feet + Vec2{0.3f, -0.2f});
    ASSERT_TRUE(game.runUntilDecided(600));
    ASSERT_EQ(lv.outcome(), LevelPlayer::Outcome::Lost);
}

// The recorded three-star shots of levels 1 and 2 (tests/levels), as drags from where they press.
struct Shot {
    Vec2 from, to;
};
constexpr Shot kWinning[] = {{}, {{-0.445f, -2.856f}, {2.8f, -4.0f}}, {{-2.243f, -2.741f}, {-0.829f, -1.056f}}};

void winWithItsShot(GameScreen& game, int level) {
    ASSERT_EQ(game.levelNumber(), level);
    game.seconds(1);
    game.drag(kWinning[level].from, kWinning[level].to, 8);
    ASSERT_TRUE(game.runUntilDecided(600));
    ASSERT_EQ(game.level()->outcome(), LevelPlayer::Outcome::Won);
}

// An evening's first minutes through the game's own controls: win level 1, open the level-select
// screen from the win popup, pick level 2, lose it, replay it, win it, press NEXT, quit and start
// again; what is stored, shown and logged on the way.
TEST(Journey, FromTheFirstWinThroughTheSelectScreenToTheNextStart) {
    GameScreen game;
    game.start();
    winWithItsShot(game, 1);
    game.seconds(3);
    ASSERT_TRUE(game.shown(paths::kWinPopup));
    EXPECT_TRUE(game.log.contains("Complete 01"));
    EXPECT_EQ(DataManager::Stars(1), 3);

    game.tap(kWinLevels);
    game.seconds(1.5f);
    ASSERT_TRUE(game.shown(sel::kScreen));
    EXPECT_FALSE(game.shown(paths::kWinPopup));
    sel::tapCell(game, 2);
    game.seconds(1);
    EXPECT_FALSE(game.shown(sel::kScreen));
    ASSERT_EQ(game.levelNumber(), 2);

    loseByOwnRocket(game);
    game.seconds(3);
    ASSERT_TRUE(game.shown(paths::kLosePopup));
    game.tap(paths::kLoseReplay);
    game.seconds(1.5f);
    EXPECT_FALSE(game.shown(paths::kLosePopup));

    game.log.clear();
    winWithItsShot(game, 2);
    game.seconds(3);
    ASSERT_TRUE(game.shown(paths::kWinPopup));
    EXPECT_TRUE(game.log.contains("Complete 02"));
    EXPECT_EQ(DataManager::Stars(2), 3);
    game.tap(paths::kWinNext);
    game.seconds(1.5f);
    EXPECT_EQ(game.levelNumber(), 3);
    EXPECT_EQ(DataManager::CurrentLevel(), 3);
    EXPECT_EQ(DataManager::LastLevel(), 3);

    game.restart();
    EXPECT_EQ(game.levelNumber(), 3);
    EXPECT_EQ(DataManager::Stars(1), 3);
    EXPECT_EQ(DataManager::Stars(2), 3);
    EXPECT_EQ(DataManager::LastLevel(), 3);
}

}  // namespace
}  // namespace carom

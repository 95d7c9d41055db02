// The win popup of the game's last level says the game is complete and leads to the level-select
// screen instead of a next level; every other level's popup leads on with NEXT.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/ui_rect.h"
#include "game/flow/level_catalog.h"
#include "game/menus/rate_controller.h"
#include "game/save/data_manager.h"
#include "tests/game/flow/game_screen.h"
#include "tests/game/menus/rate_prompt.h"

namespace carom {
namespace {

using test::GameScreen;
namespace paths = test::paths;
using namespace test::level1;

constexpr const char* kCard = "MainHome/PopupCanvas/popUpWin/Card";
const std::string kTitle = std::string(kCard) + "/textTitleWin";
const std::string kCompleteTitle = std::string(kCard) + "/textTitleComplete";
const std::string kThanks = std::string(kCard) + "/textThanks";
const std::string kSmallLevels = std::string(kCard) + "/Levels";
const std::string kLevelSelect = std::string(kCard) + "/LevelSelect";
constexpr const char* kSelect = "MainHome/Canvas/containerSelect";

// A game of `levels` levels, played from `level` (a copy of level 1 there, so the level-1 shot
// wins it), with the rating prompt already asked for there.
class LastLevelPopup : public ::testing::Test {
protected:
    void play(int levels, int level) {
        assets.levelsUpTo(levels);
        if (level > 1) assets.levelFrom(level, Assets::defaultRoot() / "Levels/Level_1.json");
        game.useAssets(assets.root());
        DataManager::setCurrentLevel(level);
        DataManager::setCurrentLevelSelect(level);
        DataManager::setLastLevel(level);
        RateController::setRateLevel(level);
        game.start();
        ASSERT_EQ(game.levelNumber(), level);
    }
    // The level-1 shot, and the popup fully in.
    void winWithTheShot() {
        game.drag(kAimFrom, kAimAtEnemy);
        game.seconds(3.5f);
        ASSERT_TRUE(game.shown(paths::kWinPopup));
    }
    void expectGameComplete() {
        EXPECT_TRUE(game.shown(kCompleteTitle));
        EXPECT_EQ(game.text(kCompleteTitle), "Game complete!");
        EXPECT_FALSE(game.shown(kTitle));
        EXPECT_TRUE(game.shown(kThanks));
        EXPECT_NE(game.text(kThanks).find("Thank you for playing!"), std::string::npos) << game.text(kThanks);
        EXPECT_NE(game.text(kThanks).find("level select"), std::string::npos) << game.text(kThanks);
        EXPECT_FALSE(game.shown(paths::kWinNext));
        EXPECT_FALSE(game.shown(kSmallLevels)) << "one control leads to the level select";
        EXPECT_TRUE(game.shown(kLevelSelect));
        EXPECT_TRUE(game.shown(paths::kWinReplay));
        // Replay and the level-select control stand side by side in the middle of the card.
        const UiBox card = game.boxOf(kCard);
        const UiBox replay = game.boxOf(paths::kWinReplay);
        const UiBox select = game.boxOf(kLevelSelect);
        EXPECT_LT(replay.max.x, select.min.x);
        EXPECT_NEAR((replay.min.x + select.max.x) / 2, card.center().x, 1.0f);
    }

    test::GameAssets assets;
    GameScreen game;
};

struct LastCase {
    int levels;
    int level;
};

class GameComplete : public LastLevelPopup, public ::testing::WithParamInterface<LastCase> {};

// The last level's win stores its stars and opens the game-complete popup; its level-select
// control, tapped or pressed with Enter or Space, opens the select screen.
TEST_P(GameComplete, TheLastLevelsPopupLeadsToTheLevelSelect) {
    const LastCase c = GetParam();
    for (const char* press : {"tap", "Enter", "Space"}) {
        SCOPED_TRACE(press);
        play(c.levels, c.level);
        ASSERT_EQ(LevelCatalog::last(), c.level);
        winWithTheShot();
        EXPECT_EQ(DataManager::Stars(c.level), 3);
        expectGameComplete();
        if (std::string(press) == "tap") {
            game.tap(kLevelSelect);
        } else {
            const Key k = std::string(press) == "Enter" ? Key::Enter : Key::Space;
            game.key(k, true);
            game.key(k, false);
        }
        game.seconds(1.5f);
        EXPECT_TRUE(game.shown(kSelect));
        EXPECT_FALSE(game.shown(paths::kWinPopup));
        EXPECT_EQ(DataManager::LastLevel(), c.level) << "no level past the last is stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GameComplete, ::testing::Values(LastCase{1, 1}, LastCase{50, 50}),
                         [](const ::testing::TestParamInfo<LastCase>& p) {
                             return "level" + std::to_string(p.param.level) + "_of" + std::to_string(p.param.levels);
                         });

// A level before the last still leads on with NEXT, under the rating's title, and Enter presses it.
TEST_F(LastLevelPopup, ALevelBeforeTheLastLeadsOnWithNext) {
    play(2, 1);
    winWithTheShot();
    EXPECT_TRUE(game.shown(paths::kWinNext));
    EXPECT_TRUE(game.shown(kSmallLevels));
    EXPECT_TRUE(game.shown(kTitle));
    EXPECT_EQ(game.text(kTitle), "Fantastic!");
    EXPECT_FALSE(game.shown(kCompleteTitle));
    EXPECT_FALSE(game.shown(kThanks));
    EXPECT_FALSE(game.shown(kLevelSelect));
    game.key(Key::Enter, true);
    game.key(Key::Enter, false);
    game.seconds(1.5f);
    EXPECT_EQ(game.levelNumber(), 2);
    EXPECT_FALSE(game.shown(kSelect));
}

// Where the rating is due on the last level, its prompt comes first; closed, it gives way to the
// game-complete popup, and the stars are stored.
TEST_F(LastLevelPopup, TheRatingPromptComesFirst) {
    assets.levelsUpTo(5);
    game.useAssets(assets.root());
    DataManager::setCurrentLevel(5);
    DataManager::setCurrentLevelSelect(5);
    DataManager::setLastLevel(5);
    game.start({.replay = test::solutionOf(5)});
    ASSERT_TRUE(game.runUntilDecided(600));
    ASSERT_TRUE(game.screen().isWin);
    game.seconds(2.5f);
    ASSERT_TRUE(game.shown(test::rate::kPrompt));
    EXPECT_FALSE(game.shown(paths::kWinPopup));
    game.tap(test::rate::kClose);
    game.seconds(3.5f);
    ASSERT_TRUE(game.shown(paths::kWinPopup));
    expectGameComplete();
    EXPECT_EQ(DataManager::Stars(5), 3) << "stored as the win popup's road starts";
}

}  // namespace
}  // namespace carom

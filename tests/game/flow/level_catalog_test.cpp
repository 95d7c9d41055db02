#include "game/flow/level_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/menus/rate_controller.h"
#include "game/save/data_manager.h"
#include "tests/game/flow/game_screen.h"
#include "tests/case_name.h"

namespace carom {
namespace {

using test::GameScreen;
namespace paths = test::paths;

struct Stored {
    int current, select, last;
    bool operator==(const Stored&) const = default;
};

Stored stored() { return {DataManager::CurrentLevel(), DataManager::CurrentLevelSelect(), DataManager::LastLevel()}; }

void storeLevel(int level) {
    DataManager::setCurrentLevel(level);
    DataManager::setCurrentLevelSelect(level);
    DataManager::setLastLevel(level);
}

std::size_t linesWith(const LogCapture& log, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(log.lines().begin(), log.lines().end(),
                                                  [&](const std::string& l) { return l.find(part) != l.npos; }));
}

class LastLevel : public ::testing::Test {
protected:
    GameScreen game;
    int last = LevelCatalog::last();
};

// The win popup of the last level there is shows no NEXT; a call for the next level there all the
// same (what NEXT does) leaves the popup where it is, the same level loaded, and nothing about a
// level that is not there reaches the store.
TEST_F(LastLevel, NextOnItsWinPopupKeepsThePlayerThere) {
    ASSERT_GE(last, 1);
    storeLevel(last);
    // Asked for a rating here already, so the win popup comes at once.
    RateController::setRateLevel(last);
    game.start({.replay = test::solutionOf(last)});
    ASSERT_TRUE(game.runUntilDecided(600));
    ASSERT_TRUE(game.screen().isWin);
    game.seconds(2.5f);
    ASSERT_TRUE(game.shown(paths::kWinPopup));
    EXPECT_FALSE(game.shown(paths::kWinNext));
    LevelPlayer* won = game.level();
    game.screen().OnClickNextLevel();
    game.seconds(1.5f);
    EXPECT_TRUE(game.shown(paths::kWinPopup));
    EXPECT_EQ(game.level(), won) << "the level was not reloaded";
    EXPECT_EQ(stored(), (Stored{last, last, last}));
    EXPECT_EQ(linesWith(game.log, "no level after " + std::to_string(last)), 1u);
    game.restart();
    EXPECT_EQ(game.levelNumber(), last) << "the next start is on a level that exists";
    EXPECT_EQ(game.text("MainHome/Canvas/panel_Top/textLevel"), "Level " + std::to_string(last));
}

// The skip control past the last level asks for no video and moves nowhere; one level earlier it
// skips as it should.
TEST_F(LastLevel, SkipPastItAsksNoVideoAndSkipBeforeItSkips) {
    for (bool ads : {false, true}) {
        SCOPED_TRACE(ads ? "ads on" : "ads off");
        storeLevel(last);
        game.start({.ads = ads, .replay = {}});
        LevelPlayer* before = game.level();
        game.tap(paths::kSkip);
        game.seconds(1.2f);
        EXPECT_EQ(game.level(), before);
        EXPECT_EQ(stored(), (Stored{last, last, last}));
        EXPECT_FALSE(game.log.contains("ShowReward"));
        EXPECT_FALSE(game.screen().playBlocked()) << "the level plays on";
    }
    if (last < 2) return;
    storeLevel(last - 1);
    game.start();
    game.tap(paths::kSkip);
    game.seconds(1.5f);
    EXPECT_EQ(game.levelNumber(), last);
    EXPECT_EQ(stored(), (Stored{last, last - 1, last}));
}

class DamagedStore : public ::testing::TestWithParam<int> {};

// A store from elsewhere, or damaged, holds a level this game does not have: it is put back in
// range when first read, with one line, and that level plays.
TEST_P(DamagedStore, AStoredLevelOutsideTheSetIsMendedWhenRead) {
    const int bad = GetParam();
    GameScreen game;
    const int last = LevelCatalog::last();
    const int expected = std::clamp(bad, 1, last);
    DataManager::setCurrentLevel(bad);
    DataManager::setCurrentLevelSelect(bad);
    game.start();
    ASSERT_NE(game.level(), nullptr);
    EXPECT_EQ(game.levelNumber(), expected);
    EXPECT_EQ(game.text("MainHome/Canvas/panel_Top/textLevel"), "Level " + std::to_string(expected));
    EXPECT_EQ(DataManager::CurrentLevel(), expected);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), expected);
    EXPECT_EQ(linesWith(game.log, "stored CURRENT_LEVEL " + std::to_string(bad) + " is not a level here"), 1u);
    game.restart();
    EXPECT_EQ(linesWith(game.log, "is not a level here"), 2u) << "mended once: the second start reads a good level";
}

INSTANTIATE_TEST_SUITE_P(Levels, DamagedStore, ::testing::Values(-7, 0, 99),
                         [](const ::testing::TestParamInfo<int>& p) { return "level_" + test::caseNumber(p.param); });

}  // namespace
}  // namespace carom

// Two copies of the game playing on one store: each plays the level it was started on, and the
// store records the progress of both.
#include "game/save/session_int.h"

#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "game/save/data_manager.h"
#include "game/save/prefs.h"
#include "tests/engine/store/temp_dir.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

namespace paths = test::paths;

// What the other copy writes to the shared store when it starts on `level`.
void otherCopyStartsOn(Store& shared, int level) {
    shared.setInt("CURRENT_LEVEL", level);
    shared.setInt("CURRENT_LEVEL_SELECT", level);
}

TEST(TwoCopiesOnOneStore, EachKeepsItsOwnLevelAndTheStoreRecordsTheLatest) {
    TempDir dir;
    auto mine = Store::open(dir.file("carom.db"));
    auto other = Store::open(dir.file("carom.db"));
    Prefs::use(mine.get());
    DataManager::setCurrentLevel(3);
    DataManager::setCurrentLevelSelect(3);
    otherCopyStartsOn(*other, 7);
    other->setInt("LAST_LEVEL", 9);
    EXPECT_EQ(DataManager::CurrentLevel(), 3);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), 3);
    EXPECT_EQ(DataManager::LastLevel(), 9) << "the levels reached are shared progress";
    EXPECT_EQ(mine->getInt("CURRENT_LEVEL", 1), 7) << "the file holds the latest write of either copy";
    DataManager::setCurrentLevel(4);
    EXPECT_EQ(other->getInt("CURRENT_LEVEL", 1), 4);

    Prefs::use(mine.get());  // the next run starts where the store says
    EXPECT_EQ(DataManager::CurrentLevel(), 4);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), 7);
    Prefs::use(nullptr);
}

// A run that has not set its level yet takes it from the store at its first look, then keeps it.
TEST(TwoCopiesOnOneStore, ARunReadsItsLevelOnceAndKeepsIt) {
    auto shared = Store::openInMemory();
    otherCopyStartsOn(*shared, 5);
    Prefs::use(shared.get());
    EXPECT_EQ(DataManager::CurrentLevel(), 5);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), 5);
    otherCopyStartsOn(*shared, 8);
    EXPECT_EQ(DataManager::CurrentLevel(), 5);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), 5);
    Prefs::use(nullptr);
}

// While this copy plays level 3 the other one starts on level 7, twice: the win's next control
// still leads to level 4, and the replay control replays level 4.
TEST(TwoCopiesOnOneStore, NextAndReplayStayWithTheLevelThisCopyPlays) {
    test::GameScreen game;
    DataManager::setCurrentLevel(3);
    DataManager::setCurrentLevelSelect(3);
    DataManager::setLastLevel(3);
    game.start({.replay = test::solutionOf(3)});
    ASSERT_EQ(game.levelNumber(), 3);
    otherCopyStartsOn(game.store(), 7);
    ASSERT_TRUE(game.runUntilDecided(600));
    ASSERT_TRUE(game.screen().isWin);
    game.seconds(2.5f);
    ASSERT_TRUE(game.shown(paths::kWinPopup));
    game.tap(paths::kWinNext);
    game.seconds(1.5f);
    EXPECT_EQ(game.levelNumber(), 4);
    EXPECT_EQ(game.text("MainHome/Canvas/panel_Top/textLevel"), "Level 4");

    otherCopyStartsOn(game.store(), 7);
    game.tap(paths::kReplay);
    game.seconds(1.5f);
    EXPECT_EQ(game.levelNumber(), 4);
    EXPECT_EQ(game.text("MainHome/Canvas/panel_Top/textLevel"), "Level 4");
    EXPECT_EQ(game.store().getInt("CURRENT_LEVEL", 1), 4) << "the store records this copy's progress";
    EXPECT_EQ(game.store().getInt("LAST_LEVEL", 1), 4);
}

}  // namespace
}  // namespace carom

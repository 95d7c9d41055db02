/*
 * Drives the controller that chooses, loads and replaces levels, and checks it against the stored
 * progress. Tests that need a certain start write to DataManager before the screen is built. They
 * then wait 1.1 s, by when the opening fade has loaded the level and gone, call an action and read
 * back the level's entity name and the stored numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/save/data_manager.h"
#include "tests/game/flow/flow_fixture.h"

namespace carom {
namespace {

class ControllerTest : public test::FlowTest {};

TEST_F(ControllerTest, AFreshStoreStartsLevelOneBehindTheFade) {
    LogCapture log;
    buildScreen();
    ticks(1);
    EXPECT_TRUE(fade().activeSelf());
    EXPECT_EQ(level(), nullptr) << "nothing is loaded before the fade covers the screen";
    seconds(0.5f);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->entity().name(), "Level_1");
    EXPECT_EQ(level()->entity().parent(), controller->LevelPlay.get());
    EXPECT_EQ(text(controller->textLevel), "Level 1");
    EXPECT_EQ(controller->CurrentLevelID, 1);
    EXPECT_TRUE(log.contains("startLevel"));
    EXPECT_TRUE(log.contains("startLevel_1"));
    seconds(0.6f);
    EXPECT_FALSE(fade().activeSelf()) << "the fade uncovers and hides itself";
}

TEST_F(ControllerTest, UnlockAllStartsOnLevelFifty) {
    buildScreen();
    // No time has run since the build, so the flag is in place before the controller chooses its
    // first level.
    controller->unlockAllLevel = true;
    seconds(1.1f);
    EXPECT_EQ(DataManager::LastLevel(), 50);
    EXPECT_EQ(DataManager::CurrentLevel(), 50);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->entity().name(), "Level_50");
}

TEST_F(ControllerTest, TestModeNeitherFadesNorLoads) {
    buildScreen();
    controller->isTest = true;
    seconds(1.1f);
    EXPECT_EQ(level(), nullptr);
    EXPECT_FALSE(fade().activeSelf());
}

TEST_F(ControllerTest, SkipOpensTheNextLevelAndRaisesTheLastOne) {
    DataManager::setCurrentLevel(7);
    DataManager::setLastLevel(7);
    DataManager::setCurrentLevelSelect(3);
    buildScreen();
    seconds(1.1f);
    // Skipping from 7 to 8 moves the current level and raises the last one, but the selected level
    // stays 3; NextLevelAction, tested below, moves the selection too.
    controller->SkipLevel();
    ticks(1);
    EXPECT_EQ(level()->entity().name(), "Level_8");
    EXPECT_EQ(DataManager::CurrentLevel(), 8);
    EXPECT_EQ(DataManager::LastLevel(), 8);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), 3);
}

TEST_F(ControllerTest, NextAfterAReplayedLevelKeepsTheLastLevel) {
    DataManager::setCurrentLevel(3);
    DataManager::setLastLevel(10);
    buildScreen();
    seconds(1.1f);
    controller->NextLevelAction();
    ticks(1);
    EXPECT_EQ(level()->entity().name(), "Level_4");
    // Level 4 is below the stored 10, and going on from an earlier level must not lower it.
    EXPECT_EQ(DataManager::LastLevel(), 10);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), 4);
}

TEST_F(ControllerTest, ReplayLoadsTheSameLevelAfresh) {
    DataManager::setCurrentLevel(5);
    DataManager::setLastLevel(6);
    buildScreen();
    seconds(1.1f);
    LevelPlayer* before = level();
    // Marks the old level: a fresh one counts 5 again, which proves the reload where comparing
    // addresses might not, as memory can be reused.
    before->countBullet = 1;
    controller->RePlayLevel();
    ticks(1);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->entity().name(), "Level_5");
    EXPECT_EQ(level()->countBullet, 5);
    EXPECT_EQ(DataManager::CurrentLevel(), 5);
    EXPECT_EQ(DataManager::LastLevel(), 6);
    EXPECT_EQ(controller->LevelPlay.get()->children().size(), 1u) << "the old level is gone";
}

TEST_F(ControllerTest, AMissingLevelLeavesNoLevelAndNoCrash) {
    DataManager::setCurrentLevelSelect(2);
    buildScreen();
    seconds(1.1f);
    LogCapture log;
    controller->LoadLevel(51);
    ticks(1);
    EXPECT_TRUE(log.contains("level Levels/Level_51 did not load (missing or broken): the stored level stays 2"));
    // A failed load still removes the level that was there, so both ways to reach it have to give
    // null.
    EXPECT_EQ(level(), nullptr);
    EXPECT_EQ(controller->currentLevelPlayer, nullptr);
    EXPECT_EQ(DataManager::CurrentLevel(), 2) << "with no level, the stored level falls back to the select";
}

TEST_F(ControllerTest, APendingWinDecisionDiesWithItsLevel) {
    buildScreen();
    seconds(1.1f);
    LevelPlayer* lv = level();
    // With one enemy left the next report is the last and starts the half-second wait; the replay
    // follows while the decision is still pending.
    lv->countEnemy = 1;
    lv->OnCountEnemyDie();
    controller->RePlayLevel();
    seconds(1.0f);
    EXPECT_FALSE(screen->isWin);
    EXPECT_FALSE(screen->popUpWin.get()->activeSelf());
}

}  // namespace
}  // namespace carom

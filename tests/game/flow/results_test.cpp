#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/core/entity.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/ads/bridge.h"
#include "game/menus/lose_popup.h"
#include "game/menus/rate_controller.h"
#include "game/save/data_manager.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

using test::GameScreen;
namespace paths = test::paths;
using namespace test::level1;

constexpr const char* kStarBar = "MainHome/PopupCanvas/popUpWin/Card/StarBar/imFillAmount";
constexpr const char* kHudLevels = "MainHome/Canvas/panel_Top/Levels";
constexpr const char* kWinLevels = "MainHome/PopupCanvas/popUpWin/Card/Levels";
constexpr const char* kLoseLevels = "MainHome/PopupCanvas/popUpLose/Card/Levels";
constexpr const char* kSelectBack = "MainHome/Canvas/containerSelect/Header/Back";
constexpr const char* kSelect = "MainHome/Canvas/containerSelect";
constexpr const char* kTopPanel = "MainHome/Canvas/panel_Top";
// Timeline moments are read to within a tick either way.
constexpr double kTick = 1.0 / 60.0 + 1e-6;

float groupAlphaOf(GameScreen& game, const char* path) {
    Entity* e = game.scene().find(path);
    return e ? e->getComponent<CanvasGroup>()->alpha : -1.0f;
}

float starFill(GameScreen& game) { return game.scene().find(kStarBar)->getComponent<Image>()->fillAmount; }

// When each of a set of things first held, in seconds from `start`, ticking one tick at a time.
std::map<std::string, double> firstTimes(GameScreen& game, double start, float seconds,
                                         const std::map<std::string, std::function<bool()>>& checks) {
    std::map<std::string, double> at;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        for (const auto& [name, holds] : checks)
            if (!at.count(name) && holds()) at[name] = game.scene().time().time() - start;
        game.ticks(1);
    }
    return at;
}

void expectTimes(const std::map<std::string, double>& got, const std::map<std::string, double>& expected) {
    for (const auto& [name, when] : expected) {
        ASSERT_TRUE(got.count(name)) << name << " never happened";
        EXPECT_NEAR(got.at(name), when, kTick) << name;
    }
}

// Fires level 1's winning shot and returns the time its enemy died.
double killTheEnemy(GameScreen& game) {
    game.drag(kAimFrom, kAimAtEnemy);
    for (int i = 0; i < 120 && game.level()->countEnemy > 0; ++i) game.ticks(1);
    EXPECT_EQ(game.level()->countEnemy, 0);
    return game.scene().time().time();
}

// The player's own rocket at their feet; returns the time the lose road started.
double loseTheLevel(GameScreen& game) {
    LevelPlayer& lv = *game.level();
    lv.sumBulletBazooka = lv.countBulletBazooka = 1;
    game.tap(paths::kBazooka);
    game.drag(kAimFrom, kAimAtOwnFeet);
    for (int i = 0; i < 240 && lv.outcome() != LevelPlayer::Outcome::Lost; ++i) game.ticks(1);
    EXPECT_EQ(lv.outcome(), LevelPlayer::Outcome::Lost);
    return game.scene().time().time();
}

// From the last enemy's death: stars and level event at 0.5 s, the interstitial at 1.0 s, the
// popup from 1.5 s fading in over 0.65 s, then the bar filling over 0.4 s. The game screen's rating
// controller, whose prompt is not due on level 1, leaves the popup on time.
TEST(WinRoad, FollowsItsTimeline) {
    GameScreen game;
    game.start();
    ASSERT_NE(RateController::instance, nullptr);
    const double death = killTheEnemy(game);
    const auto at = firstTimes(game, death, 3.0f,
                               {{"stars stored", [] { return DataManager::Stars(1) == 3; }},
                                {"level event", [&] { return game.log.contains("Complete 01"); }},
                                {"interstitial", [&] { return game.log.contains("ShowWinPopup"); }},
                                {"popup shown", [&] { return game.shown(paths::kWinPopup); }},
                                {"popup faded in", [&] { return groupAlphaOf(game, paths::kWinPopup) == 1.0f; }},
                                {"bar filling", [&] { return starFill(game) > 0; }},
                                {"bar full", [&] { return starFill(game) == 1.0f; }}});
    expectTimes(at, {{"stars stored", 0.5},
                     {"level event", 0.5},
                     {"interstitial", 1.0},
                     {"popup shown", 1.5},
                     {"popup faded in", 2.15},
                     {"bar filling", 2.15 + kTick},
                     {"bar full", 2.55}});
    EXPECT_EQ(game.text("MainHome/PopupCanvas/popUpWin/Card/textTitleWin"), "Fantastic!");
}

// From the start of the lose road: star total and title at 0.5 s, the interstitial at 1.0 s, the
// popup from 1.65 s fading in over 0.5 s.
TEST(LoseRoad, FollowsItsTimeline) {
    GameScreen game;
    DataManager::setLastLevel(3);
    DataManager::SaveStars(1, 3);
    DataManager::SaveStars(2, 2);
    game.start();
    game.screen().losePopup()->drawTitle = [](int) { return 2; };
    const double start = loseTheLevel(game);
    const char* title = "MainHome/PopupCanvas/popUpLose/Card/textTitleLose";
    const char* total = "MainHome/PopupCanvas/popUpLose/Card/Stars/textStarLose";
    const auto at = firstTimes(game, start, 2.5f,
                               {{"star total", [&] { return game.text(total) == "5"; }},
                                {"title", [&] { return game.text(title) == "What a pity!"; }},
                                {"level event", [&] { return game.log.contains("Complete 01"); }},
                                {"interstitial", [&] { return game.log.contains("ShowFailedPopup"); }},
                                {"popup shown", [&] { return game.shown(paths::kLosePopup); }},
                                {"popup faded in", [&] { return groupAlphaOf(game, paths::kLosePopup) == 1.0f; }}});
    expectTimes(at, {{"star total", 0.5},
                     {"title", 0.5},
                     {"level event", 0.5},
                     {"interstitial", 1.0},
                     {"popup shown", 1.65},
                     {"popup faded in", 2.15}});
}

TEST(LoseRoad, EachDrawnIndexShowsItsTitle) {
    GameScreen game;
    game.start();
    LosePopup& popup = *game.screen().losePopup();
    const char* expected[] = {"Oh no!", "Poor fellow!", "What a pity!", "Opps!"};
    for (int i = 0; i < 4; ++i) {
        popup.drawTitle = [i](int count) {
            EXPECT_EQ(count, 4);
            return i;
        };
        popup.Prepare(0);
        EXPECT_EQ(game.text("MainHome/PopupCanvas/popUpLose/Card/textTitleLose"), expected[i]);
    }
}

struct StarCase {
    int stored;
    int wasted;
    int earned;
    float fill;
    int kept;
};

class StarsKept : public ::testing::TestWithParam<StarCase> {};

// Shots at the ground before the winning one cost stars; the best count stays stored, under the
// level just won.
TEST_P(StarsKept, AWinNeverLowersTheStoredStars) {
    const StarCase c = GetParam();
    test::GameAssets assets;
    assets.levelWith(1, 1, "sumBullet", 5);
    GameScreen game;
    game.useAssets(assets.root());
    if (c.stored > 0) DataManager::SaveStars(1, c.stored);
    game.start();
    for (int i = 0; i < c.wasted; ++i) {
        game.drag(kAimFrom, kAimAtGround);
        game.seconds(1.5f);
    }
    killTheEnemy(game);
    game.seconds(3.0f);
    ASSERT_TRUE(game.shown(paths::kWinPopup));
    EXPECT_EQ(game.screen().countStar, c.earned);
    EXPECT_FLOAT_EQ(starFill(game), c.fill);
    EXPECT_EQ(DataManager::Stars(1), c.kept);
    EXPECT_EQ(game.store().getInt("lv2", -1), c.kept == 0 ? -1 : c.kept) << "level 1's key";
    EXPECT_EQ(game.store().getInt("lv1", -1), -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StarsKept,
                         ::testing::Values(StarCase{0, 0, 3, 1.0f, 3}, StarCase{3, 1, 2, 0.7f, 3},
                                           StarCase{1, 1, 2, 0.7f, 2}, StarCase{2, 3, 1, 0.35f, 2},
                                           StarCase{0, 3, 1, 0.35f, 1}),
                         [](const ::testing::TestParamInfo<StarCase>& p) {
                             return "stored" + std::to_string(p.param.stored) + "_wasted" + std::to_string(p.param.wasted);
                         });

// A win on level 2 stores under level 2's key, and NEXT there opens level 3.
TEST(WinPopup, NextOpensTheLevelAfterTheOneWon) {
    GameScreen game;
    DataManager::setCurrentLevel(2);
    DataManager::setCurrentLevelSelect(2);
    game.start({.replay = test::solutionOf(2)});
    ASSERT_TRUE(game.runUntilDecided(600));
    game.seconds(2.5f);
    EXPECT_EQ(game.store().getInt("lv3", 0), 3);
    game.tap(paths::kWinNext);
    game.seconds(1.0f);
    EXPECT_EQ(game.levelNumber(), 3);
    EXPECT_FALSE(game.shown(paths::kWinPopup));
    EXPECT_EQ(DataManager::LastLevel(), 3);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), 3);
    EXPECT_FALSE(game.screen().isWin);
}

// With no video ready the skip control sets the move lock and nothing else.
TEST(Skip, WithoutAVideoChangesOnlyTheMoveLock) {
    GameScreen game;
    game.start({.ads = true, .replay = {}});
    game.seconds(2.0f);
    Bridge::instance->rewardedAd.reset();
    LevelPlayer* before = game.level();
    game.log.clear();
    game.tap(paths::kSkip);
    game.seconds(1.5f);
    EXPECT_EQ(game.level(), before);
    EXPECT_EQ(game.levelNumber(), 1);
    EXPECT_EQ(DataManager::CurrentLevel(), 1);
    EXPECT_EQ(DataManager::LastLevel(), 1);
    EXPECT_TRUE(game.screen().isMove);
    EXPECT_FALSE(game.shown("MainHome/FadeCanvas/fadeScreen"));
    EXPECT_FALSE(game.log.contains("startLevel"));
}

struct TotalsCase {
    int levels;
    int lastLevel;
    const char* complete;
};

class SelectTotals : public ::testing::TestWithParam<TotalsCase> {};

// The select screen's totals: the levels passed out of the levels the game has, and the stars of
// the passed levels (3, 2 and 3 on levels 1 to 3; a star on level 20 past LastLevel is not counted).
TEST_P(SelectTotals, CountThePassedLevelsOutOfThoseThereAre) {
    const TotalsCase c = GetParam();
    test::GameAssets assets;
    assets.levelsUpTo(c.levels);
    GameScreen game;
    game.useAssets(assets.root());
    DataManager::setLastLevel(c.lastLevel);
    DataManager::SaveStars(1, 3);
    DataManager::SaveStars(2, 2);
    DataManager::SaveStars(3, 3);
    DataManager::SaveStars(20, 3);
    game.start();
    game.tap(kHudLevels);
    game.seconds(1.0f);
    EXPECT_TRUE(game.shown(kSelect));
    EXPECT_FALSE(game.shown(kTopPanel));
    EXPECT_EQ(game.text(std::string(kSelect) + "/Totals/Passed/textComplete"), c.complete);
    EXPECT_EQ(game.text(std::string(kSelect) + "/Totals/Stars/textStar"), c.lastLevel > 20 ? "11" : "8");
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectTotals,
                         ::testing::Values(TotalsCase{50, 13, "12/50"}, TotalsCase{50, 50, "49/50"},
                                           TotalsCase{5, 13, "5/5"}, TotalsCase{5, 4, "3/5"}),
                         [](const ::testing::TestParamInfo<TotalsCase>& p) {
                             return std::to_string(p.param.levels) + "levels_last" + std::to_string(p.param.lastLevel);
                         });

// From either popup the select control puts the popup away and pauses the level; back from the
// select screen, the level starts afresh with nothing of the old one left on screen.
TEST(SelectScreen, OpensFromEitherPopupAndBackReplaysTheLevel) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "from the win popup" : "from the lose popup");
        GameScreen game;
        game.start();
        if (won)
            killTheEnemy(game);
        else
            loseTheLevel(game);
        game.seconds(3.0f);
        ASSERT_TRUE(game.shown(won ? paths::kWinPopup : paths::kLosePopup));
        LevelPlayer* old = game.level();
        game.tap(won ? kWinLevels : kLoseLevels);
        game.seconds(1.0f);
        EXPECT_TRUE(game.shown(kSelect));
        EXPECT_FALSE(game.shown(paths::kWinPopup) || game.shown(paths::kLosePopup));
        EXPECT_FALSE(old->entity().activeInHierarchy()) << "the level waits, stopped";
        EXPECT_TRUE(game.screen().playBlocked());
        game.tap(kSelectBack);
        game.seconds(1.0f);
        EXPECT_FALSE(game.shown(kSelect));
        EXPECT_TRUE(game.shown(kTopPanel));
        ASSERT_NE(game.level(), nullptr);
        EXPECT_NE(game.level(), old);
        EXPECT_EQ(game.levelNumber(), 1);
        EXPECT_FALSE(game.screen().isWin || game.screen().isDie || game.screen().isMove);
        EXPECT_FALSE(game.screen().playBlocked());
    }
}

// A win decided while the screen fades to the select screen opens no popup over it.
TEST(SelectScreen, APopupDueForALevelLeftDoesNotOpen) {
    GameScreen game;
    game.start();
    killTheEnemy(game);
    game.seconds(0.3f);
    game.tap(kHudLevels);
    game.seconds(3.0f);
    EXPECT_TRUE(game.shown(kSelect));
    EXPECT_FALSE(game.shown(paths::kWinPopup));
    EXPECT_FALSE(game.log.contains("ShowWinPopup"));
}

}  // namespace
}  // namespace carom

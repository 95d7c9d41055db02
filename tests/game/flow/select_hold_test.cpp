#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "game/enemies/parent_enemy.h"
#include "game/save/data_manager.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

constexpr const char* kLevels = "MainHome/Canvas/panel_Top/Levels";
constexpr const char* kBack = "MainHome/Canvas/containerSelect/Header/Back";

// The player opens the level-select screen with a shot in the air that would decide the level: an
// enemy's at the player, or the player's own at the last enemy. From the press the level waits: it
// is neither lost nor won behind the fade or the screen, no popup opens, nothing is stored, and the
// back control plays the level afresh.
TEST(SelectHold, AShotInTheAirDecidesNothingBehindTheSelectScreenAndBackPlaysTheLevelAfresh) {
    const struct {
        const char* name;
        const char* level;  // a test level in place of level 1, or none
        std::function<void(GameScreen&)> shoot;
    } cases[] = {
        {"enemy's shot", "OpenSight.json",
         [](GameScreen& game) {
             game.start({.underFade = true});
             while (game.screen().fading()) game.ticks(1);  // the gunman fires once the level is in view
         }},
        {"player's winning shot", nullptr,
         [](GameScreen& game) {
             game.start();
             game.drag(level1::kAimFrom, level1::kAimAtEnemy);
         }},
    };
    for (const auto& c : cases) {
        GameAssets assets;
        assets.levelsUpTo(1);
        if (c.level) assets.levelFrom(1, std::filesystem::path(CAROM_TEST_LEVELS) / c.level);
        GameScreen game;
        game.useAssets(assets.root());
        c.shoot(game);
        game.tap(kLevels);
        for (int tick = 0; tick < 600; ++tick) {
            ASSERT_FALSE(game.screen().isDie || game.screen().isWin) << c.name << ": decided at tick " << tick;
            ASSERT_FALSE(game.shown(paths::kWinPopup) || game.shown(paths::kLosePopup)) << c.name;
            game.ticks(1);
        }
        EXPECT_TRUE(game.screen().selectOpen()) << c.name;
        EXPECT_EQ(DataManager::LastLevel(), 1) << c.name;
        EXPECT_EQ(DataManager::SumStarsPassed(), 0) << c.name;
        game.tap(kBack);
        for (int tick = 0; tick < 120 && (game.screen().fading() || game.screen().selectOpen()); ++tick)
            game.ticks(1);
        ASSERT_FALSE(game.screen().selectOpen()) << c.name;
        ASSERT_NE(game.level(), nullptr) << c.name;
        EXPECT_EQ(game.level()->countBullet, game.level()->sumBullet) << c.name << ": a fresh level";
        EXPECT_EQ(game.level()->countEnemy, game.level()->sumEnemy) << c.name;
        EXPECT_FALSE(game.screen().isDie || game.screen().isWin) << c.name;
    }
}

// The walker of the level on screen, or nullptr.
Entity* walkerOf(const GameScreen& game) {
    return game.level() ? game.level()->entity().findChild("Enemy1") : nullptr;
}

// A walker on its way stands still, its stride held, from the press of the level-select control or
// of the menu control, through the fade and behind what it uncovers. Back from the select screen
// the level is played afresh and its walker walks; the menu's play control lets it walk on.
TEST(SelectHold, AWalkerStandsStillFromThePressThatLeavesTheLevel) {
    const struct {
        const char* name;
        const char* control;
        const char* back;
    } cases[] = {{"level select", kLevels, kBack}, {"menu", paths::kMenu, paths::kMenuPlay}};
    GameAssets assets;
    assets.levelsUpTo(1);
    assets.levelFrom(1, std::filesystem::path(CAROM_TEST_LEVELS) / "Walker.json");
    for (const auto& c : cases) {
        GameScreen game;
        game.useAssets(assets.root());
        game.start();
        Entity* walker = walkerOf(game);
        ASSERT_NE(walker, nullptr) << c.name;
        const auto* stride = walker->getComponent<Animator>();
        ASSERT_NE(stride, nullptr) << c.name;
        ASSERT_NE(walker->getComponent<ParentEnemy>(), nullptr) << c.name;
        const float setOut = walker->transform().position().x;
        game.seconds(0.5f);
        ASSERT_GT(walker->transform().position().x, setOut + 0.2f) << c.name << ": it walks";

        game.tap(c.control);
        const float stood = walker->transform().position().x;
        const float pose = stride->stateTime();
        ASSERT_TRUE(game.screen().fading()) << c.name;
        for (int tick = 0; tick < 90; ++tick) {
            game.ticks(1);
            ASSERT_FLOAT_EQ(walker->transform().position().x, stood) << c.name << ": walked at tick " << tick;
            ASSERT_FLOAT_EQ(stride->stateTime(), pose) << c.name << ": stepped at tick " << tick;
        }
        ASSERT_FALSE(game.screen().fading()) << c.name;

        game.tap(c.back);
        game.seconds(1.5f);
        ASSERT_FALSE(game.screen().playBlocked()) << c.name;
        walker = walkerOf(game);
        ASSERT_NE(walker, nullptr) << c.name;
        const float resumed = walker->transform().position().x;
        game.seconds(0.5f);
        EXPECT_GT(walker->transform().position().x, resumed + 0.2f) << c.name << ": it walks again";
    }
}

}  // namespace
}  // namespace carom::test

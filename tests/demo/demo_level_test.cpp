/*
 * Spawns the player demo scene, sets the weapon flags on its LevelPlayer before running one tick,
 * then checks that this level is the current one and that of the two weapons the bazooka is
 * active.
 */
#include "demo/demo_level.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

using DemoLevelTest = EffectScene;

TEST_F(DemoLevelTest, ThePlayerDemoSceneIsItsOwnCurrentLevelWithTheChosenWeaponShown) {
    Entity& demo = spawn("Scenes/PlayerDemo", {0, 0});
    LevelPlayer& rules = part<LevelPlayer>(demo);
    rules.isGun = false;
    rules.isBazooka = true;
    run(1);
    EXPECT_EQ(MainHomeController::currentLevel(), &rules);
    EXPECT_TRUE(rules.Bazooka->activeSelf());
    EXPECT_FALSE(rules.Gun->activeSelf());
}

}  // namespace
}  // namespace carom::test

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/entity.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/bullet_enemy.h"
#include "game/enemies/parent_enemy.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

// Enemy bullets in the level's holder of projectiles.
int enemyShots(const GameScreen& game) {
    int shots = 0;
    if (const Entity* holder = game.level() ? game.level()->parentBullet.get() : nullptr)
        for (const Entity* e : holder->children())
            if (e->getComponent<BulletEnemy>()) ++shots;
    return shots;
}

// An idle gunman on a shelf whose sight lies on the player from the level's first frame, on the
// game screen at the start of the game and after the replay control: under the fade that
// uncovers the level it aims but holds its fire; it fires once the level is in view.
TEST(EnemyUnderFade, AnEnemyThatSeesThePlayerHoldsFireUntilTheFadeHasUncoveredTheLevel) {
    GameAssets assets;
    assets.levelsUpTo(1);
    assets.levelFrom(1, std::filesystem::path(CAROM_TEST_LEVELS) / "OpenSight.json");
    for (const char* opening : {"game start", "replay"}) {
        GameScreen game;
        game.useAssets(assets.root());
        game.start({.underFade = true});
        ASSERT_NE(game.level(), nullptr) << opening;
        if (std::string(opening) == "replay") {
            // The player taps replay as soon as the level is in view: the fade covers this level,
            // which goes on beneath it, and uncovers the new one.
            while (game.screen().fading()) game.ticks(1);
            game.tap(paths::kReplay);
        }
        ASSERT_TRUE(game.screen().fading()) << opening;
        // A shot already in the air may land or leave; none is added while the fade stands.
        int inAir = enemyShots(game);
        for (int covered = 0; game.screen().fading() && covered < 120; ++covered) {
            game.ticks(1);
            EXPECT_LE(enemyShots(game), inAir) << opening << ": fired under the fade, tick " << covered;
            inAir = std::min(inAir, enemyShots(game));
        }
        ASSERT_FALSE(game.screen().fading()) << opening;
        const Entity* gunmanEntity = game.level()->entity().findChild("Enemy1");
        ASSERT_NE(gunmanEntity, nullptr) << opening;
        const ParentEnemy* gunman = gunmanEntity->getComponent<ParentEnemy>();
        ASSERT_NE(gunman, nullptr) << opening;
        EXPECT_TRUE(gunman->isLaser) << opening << ": the sight lies on the player";
        const SpriteRenderer* sight = gunman->laserMask.component<SpriteRenderer>();
        ASSERT_NE(sight, nullptr) << opening;
        EXPECT_TRUE(sight->enabled()) << opening;
        EXPECT_FALSE(game.screen().isDie) << opening;
        game.ticks(2);
        EXPECT_EQ(enemyShots(game), 1) << opening << ": the held shot comes once the level is in view";
    }
}

}  // namespace
}  // namespace carom::test

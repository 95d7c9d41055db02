#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "game/objects/spawn_effect.h"
#include "tests/game/flow/game_screen.h"

namespace carom::test {
namespace {

constexpr const char* kGrenadeButton = "MainHome/Canvas/ParentLevel/Grenade";

// Where the blasts go off on level 1's floor, and a prop's place just beside it.
constexpr Vec3 kBlastAt{-0.3f, -4.7f, 0};
constexpr Vec2 kBeside{0.5f, -4.7f};
constexpr Vec2 kFarAway{2.6f, -4.7f};

// A prop of the game set on level 1, left to settle; its handle.
EntityHandle placeProp(GameScreen& game, const char* prop, Vec2 at) {
    Entity* e = Assets::current()->instantiate(game.scene(), prop, &game.level()->entity());
    e->transform().setPosition(at);
    return e->handle();
}

// Every explosion acts on the props it reaches alike: a grenade's blast sets a crate off and breaks
// a wooden box and a brick as a rocket's and a crate's do, and reaches nothing beyond its radius.
TEST(BlastsOnProps, EveryExplosionSetsOffCratesAndBreaksWoodBoxesAndBricksInReach) {
    for (const char* blast : {"Effect/effectGrenade", "Effect/effectBazooka", "Effect/effectTNT"}) {
        for (const char* prop : {"Prefabs/TNT", "Prefabs/WoodBox", "Prefabs/Brick"}) {
            GameScreen game;
            game.start();
            const EntityHandle near = placeProp(game, prop, kBeside);
            const EntityHandle far = placeProp(game, "Prefabs/Brick", kFarAway);
            game.ticks(30);
            ASSERT_TRUE(near && far) << prop << " broke before the blast";
            ASSERT_NE(spawnEffect(game.scene(), blast, kBlastAt), nullptr) << blast;
            game.seconds(1);
            EXPECT_FALSE(near) << blast << " left " << prop << " whole";
            if (std::string(prop) != "Prefabs/TNT") {  // a crate's own blast reaches further
                EXPECT_TRUE(far) << blast << " broke a brick beyond its reach";
            }
        }
    }
}

// On the real screen: the player picks the grenade and throws it low at a TNT crate. It lands
// against the crate, goes off two seconds later and sets the crate off, whose blast reaches the
// enemy behind the screen wall, out of the grenade's own reach: the level is won.
TEST(BlastsOnProps, AGrenadeThrownAtACrateLandsOnItAndItsBlastSetsTheCrateOff) {
    GameScreen game;
    game.start();
    game.playLevelFile(std::string(CAROM_TEST_LEVELS) + "/GrenadeCrate.json");
    ASSERT_NE(game.level(), nullptr);
    const EntityHandle crate = game.level()->entity().findChild("Crate")->handle();
    game.tap(kGrenadeButton);
    game.drag({-3.2f, -3.0f}, {-0.3f, -3.8f});
    game.seconds(1.5f);
    EXPECT_TRUE(crate) << "the crate went off before the grenade's fuse had burnt";
    EXPECT_TRUE(game.log.contains("tessTrigger1")) << "the grenade did not land against the crate's side";
    game.seconds(1.5f);
    EXPECT_FALSE(crate);
    ASSERT_TRUE(game.runUntilDecided(240));
    EXPECT_TRUE(game.screen().isWin);
    EXPECT_EQ(game.level()->countEnemy, 0);
}

}  // namespace
}  // namespace carom::test

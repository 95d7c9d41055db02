#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/laser_mask.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_scene.h"
#include "game/player/human_move.h"
#include "tests/game/enemies/enemy_scene.h"

namespace carom::test {
namespace {

// The beam of an enemy standing at the origin runs at this height.
constexpr float kBeamY = 0.255f;

class EnemyFireTest : public EnemyScene {};

TEST_F(EnemyFireTest, AnIdleEnemyFiresTwiceThenHoldsUntilThePlayerWalks) {
    ParentEnemy& e = enemy({2, 0});
    HumanMove& man = player({-2, kBeamY});
    EXPECT_EQ(shotsDuring(60), 1);
    EXPECT_EQ(shotsDuring(240), 1) << "the second shot follows the sight's re-arming";
    EXPECT_EQ(shotsDuring(300), 0);
    EXPECT_TRUE(e.isLaser) << "holding fire, it keeps watching";
    man.isMove = true;
    EXPECT_EQ(shotsDuring(2), 1);
}

TEST_F(EnemyFireTest, AWalkingEnemyPausesToFireAndFiresAgainAfterEachCoolDown) {
    ParentEnemy& e = enemy({3, 0}, true, false);
    e.speedTG = 0.5f;
    player({-3, kBeamY});
    EXPECT_EQ(shotsDuring(10), 1);
    EXPECT_TRUE(e.isRun);
    const float x = e.transform().position().x;
    run(50);
    EXPECT_EQ(e.transform().position().x, x) << "it stands while firing";
    // A shot every 65 ticks: 1.05 s of cool-down, then a tick for the re-armed sight's overlap and one
    // for the shot.
    EXPECT_EQ(shotsDuring(325), 5);
}

TEST_F(EnemyFireTest, OnceThePlayerIsDeadNoEnemyFiresAndAllGoIdle) {
    ParentEnemy& shooter = enemy({2, 0});
    ParentEnemy& walker = enemy({2, 5}, true, false);
    player({-2, kBeamY});
    ASSERT_EQ(shotsDuring(10), 1);
    screen->isDie = true;
    EXPECT_EQ(shotsDuring(600), 0);
    const float x = walker.transform().position().x;
    run(30);
    EXPECT_EQ(walker.transform().position().x, x);
    // The shooter's sight stays disarmed: neither beam touches the dead player, so both go out.
    for (ParentEnemy* e : {&shooter, &walker}) {
        EXPECT_TRUE(part<Animator>(e->entity()).getBool("isIdle"));
        EXPECT_FALSE(e->isAnim);
        EXPECT_FALSE(part<SpriteRenderer>(*e->laserMask.get()).enabled());
    }
}

TEST_F(EnemyFireTest, TheShotKillsThePlayerCharacterAndNoShotFollows) {
    enemy({2, 0});
    spawn("Prefabs/Player", {-2, 0}, levelRoot);
    EXPECT_EQ(shotsDuring(30), 1);
    EXPECT_TRUE(screen->isDie);
    EXPECT_TRUE(level->isPlay) << "the lose road has started";
    EXPECT_EQ(shotsDuring(300), 0);
}

// A shot the enemy aimed before cover came between its shoulder and its muzzle (a box slid in front
// of the gun while it held fire): the shot strikes the near face of the cover, with the spark of a
// bullet on a wall, and no bullet flies on from the muzzle beyond. Either rig (true: the right-hand
// one, facing -x).
class CoveredMuzzleTest : public EnemyScene, public ::testing::WithParamInterface<bool> {};

TEST_P(CoveredMuzzleTest, AShotWhoseMuzzleIsPastCoverStrikesTheCover) {
    const float ahead = GetParam() ? -1.0f : 1.0f;
    ParentEnemy& e = enemy({0, 0}, GetParam());
    player({3 * ahead, kBeamY});
    block("Cover", "wall", {0.5f * ahead, 0}, {0.2f, 3});
    run(1);
    e.isLaser = true;
    EXPECT_EQ(shotsDuring(2), 0);
    EXPECT_FALSE(e.isLaser) << "the shot was spent";
    const Entity* spark = scene.find("effectBulletEnemy");
    ASSERT_NE(spark, nullptr);
    EXPECT_NEAR(spark->transform().position().x, 0.4f * ahead, 0.01f) << "on the near face";
    EXPECT_EQ(shotsDuring(60), 0);
    EXPECT_FALSE(screen->isDie);
}

INSTANTIATE_TEST_SUITE_P(Rigs, CoveredMuzzleTest, ::testing::Bool(),
                         [](const auto& param) { return std::string(param.param ? "Right" : "Mirrored"); });

TEST_F(EnemyFireTest, ABeamTouchingTheDeadPlayerStaysShownWithoutAShot) {
    ParentEnemy& e = enemy({2, 0});
    player({-2, kBeamY});
    screen->isDie = true;
    EXPECT_EQ(shotsDuring(120), 0);
    EXPECT_TRUE(part<LaserMask>(*e.laserMask.get()).isHit);
    EXPECT_TRUE(e.isAnim);
    EXPECT_FALSE(e.isLaser);
    EXPECT_TRUE(part<SpriteRenderer>(*e.laserMask.get()).enabled());
}

// A weak blow (an enemy striking at 1 unit per second) on a walking enemy: it turns only when the
// blow comes from the side it walks toward. The right-hand rig walks toward -x.
struct SoftBlow {
    const char* name;
    bool right;
    float fromX;
    bool turns;
};

void PrintTo(const SoftBlow& c, std::ostream* os) { *os << c.name; }

class SoftBlowTest : public EnemyScene, public ::testing::WithParamInterface<SoftBlow> {};

TEST_P(SoftBlowTest, TurnsTheEnemyOnlyFromAhead) {
    const SoftBlow& blow = GetParam();
    ParentEnemy& e = enemy({0, 0}, blow.right, false);
    e.speedTG = 0;
    striker("enemy", {blow.fromX, 0}, 1, {blow.fromX < 0 ? 1.0f : -1.0f, 0});
    run(60);
    EXPECT_FALSE(e.isEnemyDie);
    EXPECT_EQ(e.isMove, blow.right != blow.turns);
    EXPECT_EQ(e.transform().localScale().x, e.isMove ? 1 : -1);
    EXPECT_EQ(e.pivotR->activeSelf(), e.isMove);
    EXPECT_EQ(e.pivotL->activeSelf(), !e.isMove);
}

INSTANTIATE_TEST_SUITE_P(Sides, SoftBlowTest,
                         ::testing::Values(SoftBlow{"RightRigFromAhead", true, -1.2f, true},
                                           SoftBlow{"RightRigFromBehind", true, 1.2f, false},
                                           SoftBlow{"LeftRigFromAhead", false, 1.2f, true},
                                           SoftBlow{"LeftRigFromBehind", false, -1.2f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EnemyFireTest, AWalkingEnemyBoxedInByAnItemAndABlowSlowsToAStandstill) {
    ParentEnemy& e = enemy({0, 0}, true, false);
    // Only the enemy's trigger reaches the item: its capsule would turn it a second time.
    Entity& item = trigger("Item", "item", {-0.45f, 0}, {0.26f, 2});
    striker("enemy", {1.2f, 0}, 1, {-1, 0});
    run(2);
    ASSERT_FALSE(e.isMove) << "turned at the item";
    scene.destroy(item);
    run(38);
    EXPECT_TRUE(e.isMove) << "turned back by the blow";
    EXPECT_LT(e.speed, 0);
    EXPECT_GT(e.speed, -1);
    run(60);
    EXPECT_EQ(e.speed, 0);
    EXPECT_EQ(e.anim->currentState(), "enemyIdle");
}

}  // namespace
}  // namespace carom::test

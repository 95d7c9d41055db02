/*
 * Checks what kills an enemy and what each death leaves behind: blows of known energy, deadly
 * triggers, a player's bullet, a blast, and a death after parts have been removed. Each test
 * places its enemies and the thing that meets them in a gravity-free level, ticks the scene, then
 * reads the enemy's death flag, the level's count and the corpse. The count starts at three and
 * falls by one for each death, so it also shows a death counted twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/capsule_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/level_player.h"
#include "game/player/bullet_human.h"
#include "tests/game/enemies/enemy_scene.h"

namespace carom::test {
namespace {

// Matches whole lines and counts them, so a message logged twice shows up, which a plain contains
// check would miss.
int countLines(const LogCapture& log, const std::string& line) {
    int n = 0;
    for (const std::string& l : log.lines())
        if (l == line) ++n;
    return n;
}

// A blow from a body moving along +x into an idle enemy; only its kinetic energy decides.
struct Blow {
    const char* name;
    const char* tag;
    float mass;
    bool kills;
};

// GoogleTest finds PrintTo by argument-dependent lookup and shows the name in failures instead of
// the struct's raw bytes.
void PrintTo(const Blow& c, std::ostream* os) { *os << c.name; }

class EnemyBlowTest : public EnemyScene, public ::testing::WithParamInterface<Blow> {};

TEST_P(EnemyBlowTest, KillsOnlyAboveItsLimit) {
    const Blow& blow = GetParam();
    ParentEnemy& e = enemy({0, 0});
    // At 2 units per second the energy is exactly twice the mass.
    striker(blow.tag, {-2, 0.2f}, blow.mass, {2, 0});
    // The striker's edge has about 1.4 units to cross before it meets the body, some 43 ticks at
    // 60 a second, so the blow falls well inside this run.
    run(90);
    EXPECT_EQ(e.isEnemyDie, blow.kills);
    EXPECT_EQ(level->countEnemy, blow.kills ? 2 : 3);
    EXPECT_EQ(countNamed("EnemyCorpse"), blow.kills ? 1 : 0);
}

// The rows sit on both sides of each limit. A stone of mass 10 at speed 2 brings 0.5 * 10 * 4 = 20
// and must not kill; mass 10.005 brings 20.01 and must. Energy equal to the limit is therefore
// survived. The box brings 200, far above both limits, and still does not kill.
INSTANTIATE_TEST_SUITE_P(Energies, EnemyBlowTest,
                         ::testing::Values(Blow{"Stone20", "stone", 10, false},
                                           Blow{"Stone20_01", "stone", 10.005f, true},
                                           Blow{"Enemy8", "enemy", 4, false},
                                           Blow{"Enemy8_01", "enemy", 4.005f, true},
                                           Blow{"ParentEnemy8_01", "parentEnemy", 4.005f, true},
                                           Blow{"Box200", "box", 100, false}),
                         [](const auto& param) { return std::string(param.param.name); });

class EnemyDeathTest : public EnemyScene {};

// Only the energy of the striking body counts, not the closing speed. The stone is at rest and
// brings none, though at a closing speed of 10 its mass of 1 would make 50, above the stone limit
// of 20.
TEST_F(EnemyDeathTest, AFastEnemyRunningIntoARestingStoneLives) {
    ParentEnemy& e = enemy({0, 0});
    Body& body = part<Body>(e.entity());
    body.setMass(10);
    body.setVelocity({-10, 0});
    Entity& stone = striker("stone", {-2, 0}, 1, {0, 0});
    run(60);
    EXPECT_LT(part<Body>(stone).velocity().x, -1) << "the enemy never struck the stone";
    EXPECT_FALSE(e.isEnemyDie);
    EXPECT_EQ(level->countEnemy, 3);
}

// A trigger tagged as a deadly thing, laid over an idle enemy.
struct Deadly {
    const char* name;
    const char* tag;
    bool corpse;
};

void PrintTo(const Deadly& c, std::ostream* os) { *os << c.name; }

class DeadlyOverlapTest : public EnemyScene, public ::testing::WithParamInterface<Deadly> {};

TEST_P(DeadlyOverlapTest, KillsOnceWithACorpseAndAFallingGunUnlessCrushed) {
    const Deadly& deadly = GetParam();
    ParentEnemy& e = enemy({1, 0});
    Entity* gun = e.WeaponR.get();
    // Read before the death, because a dropped gun moves under the level root and its first parent
    // could no longer be reached through it.
    Entity* arm = gun->parent();
    trigger("Deadly", deadly.tag, {1, 0}, {0.5f, 0.5f});
    run(2);
    ASSERT_TRUE(e.isEnemyDie);
    EXPECT_EQ(level->countEnemy, 2);
    EXPECT_FALSE(e.objChild->activeSelf());
    EXPECT_EQ(countNamed("EnemyCorpse"), deadly.corpse ? 1 : 0);
    EXPECT_EQ(gun->parent(), deadly.corpse ? levelRoot : arm);
    EXPECT_EQ(part<Body>(*gun).simulated(), deadly.corpse);
    EXPECT_EQ(part<SpriteRenderer>(*gun).sortingOrder, deadly.corpse ? 4 : 7);
    // Crushed or shot, nothing solid is left where the enemy stood.
    EXPECT_FALSE(part<Body>(e.entity()).simulated());
    EXPECT_FALSE(part<CapsuleCollider>(e.entity()).enabled());
    // With the 2 ticks above this makes 182, just past the 3 s after which a dropped gun is
    // removed.
    run(180);
    EXPECT_EQ(static_cast<bool>(e.WeaponR), !deadly.corpse) << "a dropped gun goes 3 s after the death";
    EXPECT_TRUE(e.entity().handle()) << "the enemy entity itself stays";
}

INSTANTIATE_TEST_SUITE_P(Tags, DeadlyOverlapTest,
                         ::testing::Values(Deadly{"Bullet", "bullet", true}, Deadly{"Blast", "eTNT", true},
                                           Deadly{"DeadlyBox", "boxDie", false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The left rig is used because its x scale is -1: a corpse that ignored the enemy's facing would
// pass with the right one.
TEST_F(EnemyDeathTest, TheCorpseTakesTheEnemysPlaceAndFacing) {
    ParentEnemy& e = enemy({1.5f, -2}, false);
    trigger("Shot", "bullet", {1.5f, -2}, {0.3f, 0.3f});
    run(2);
    Entity* corpse = levelRoot->findChild("EnemyCorpse");
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->transform().position().xy(), e.transform().position().xy());
    EXPECT_EQ(corpse->transform().localScale(), Vec3(-1, 1, 0));
}

// Both triggers overlap the enemy from the start. If each counted as a death, the count would fall
// to 1 and the progress line would appear twice.
TEST_F(EnemyDeathTest, TwoDeadlyOverlapsInOneFrameCountOneDeath) {
    enemy({0, 0});
    trigger("Shot", "bullet", {0, 0.2f}, {0.3f, 0.3f});
    trigger("Blast", "eTNT", {0, -0.2f}, {0.6f, 0.6f});
    run(3);
    EXPECT_EQ(level->countEnemy, 2);
    EXPECT_EQ(countLines(log, "tesProgress"), 1);
    EXPECT_EQ(countNamed("EnemyCorpse"), 1);
}

// The enemies stand far enough apart that each weapon reaches only its own: the blast is 1.2 units
// from one and about 5.5 from the other.
TEST_F(EnemyDeathTest, ThePlayersBulletAndABlastKill) {
    ParentEnemy& shot = enemy({2, 0});
    ParentEnemy& blown = enemy({-3, 4});
    Entity& bullet = spawn("Prefabs/BulletHuman", {-1, 0.2f}, bullets);
    bullet.transform().setRotation(0);
    part<BulletHuman>(bullet).Shoot({1, 0});
    spawn("Effect/effectTNT", {-1.8f, 4}, bullets);
    run(40);
    EXPECT_TRUE(shot.isEnemyDie);
    EXPECT_TRUE(blown.isEnemyDie);
    EXPECT_EQ(level->countEnemy, 1);
}

// Parts removed while the level runs and templates that are not there: the enemy still fires (without
// a bullet) and dies once.
TEST_F(EnemyDeathTest, MissingPartsAndTemplatesAreSkipped) {
    ParentEnemy& e = enemy({0, 0});
    e.bullet = {"Prefabs/NoSuchBullet"};
    e.corpse = {"Prefabs/NoSuchCorpse"};
    run(1);
    for (EntityHandle gone : {e.laserMask, e.WeaponR, e.posLaser}) scene.destroy(gone);
    run(1);
    // The sight is gone, so the test raises the flag by hand; its return to false shows the shot
    // was spent although no bullet appeared.
    e.isLaser = true;
    EXPECT_EQ(shotsDuring(2), 0);
    EXPECT_FALSE(e.isLaser);
    trigger("Shot", "bullet", {0, 0}, {0.3f, 0.3f});
    // Longer than the 3 s a dropped gun lasts, so the time of its removal also passes with the gun
    // already gone.
    run(200);
    EXPECT_TRUE(e.isEnemyDie);
    EXPECT_EQ(level->countEnemy, 2);
    EXPECT_EQ(countNamed("EnemyCorpse"), 0);
}

}  // namespace
}  // namespace carom::test

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/entity.h"
#include "game/enemies/bullet_enemy.h"
#include "game/flow/level_player.h"
#include "game/player/bazooka_human.h"
#include "game/player/bullet_human.h"
#include "tests/game/enemies/enemy_scene.h"

namespace carom::test {
namespace {

// Half the width of the enemy's own trigger: anything farther from its centre misses the body.
constexpr float kBodyReach = 0.34f;
// The largest blast, a TNT crate's.
constexpr float kTntRadius = 2.2f;

enum class Shot { Bullet, Rocket, Blast };

// A shot that reaches the enemy's outstretched arm and gun and nothing else of it.
struct ArmShot {
    const char* name;
    Shot shot;
    bool rightRig;
};

void PrintTo(const ArmShot& c, std::ostream* os) { *os << c.name; }

class ArmShotTest : public EnemyScene, public ::testing::WithParamInterface<ArmShot> {
protected:
    // The held gun of the active rig, from its grip to its muzzle.
    void gunOf(const ParentEnemy& e) {
        grip = (e.isMove ? e.WeaponR : e.WeaponL)->transform().position().xy();
        muzzle = (e.isMove ? e.headGunR : e.headGunL)->transform().position().xy();
    }
    // Dropped from above onto the middle of the gun.
    Entity& fireDown(const char* path) {
        const Vec2 middle = (grip + muzzle) * 0.5f;
        EXPECT_GT(std::abs(middle.x - centre.x), kBodyReach) << "the line would meet the body";
        return spawn(path, middle + Vec2(0, 2), bullets);
    }

    Vec2 centre, grip, muzzle;
};

TEST_P(ArmShotTest, KillsTheEnemyAsABodyHitWould) {
    const ArmShot& c = GetParam();
    ParentEnemy& e = enemy({0.5f, 0}, c.rightRig);
    run(2);
    centre = e.transform().position().xy();
    gunOf(e);
    EntityHandle projectile;
    switch (c.shot) {
        case Shot::Bullet: {
            Entity& bullet = fireDown("Prefabs/BulletHuman");
            part<BulletHuman>(bullet).Shoot({0, -1});
            projectile = bullet.handle();
            break;
        }
        case Shot::Rocket: {
            Entity& rocket = fireDown("Prefabs/BazookaHuman");
            part<BazookaHuman>(rocket).Shoot({0, -1});
            projectile = rocket.handle();
            break;
        }
        case Shot::Blast: {
            const Vec2 at = muzzle + (muzzle - grip).normalized() * 1.9f;
            ASSERT_GT(distance(at, centre) - kBodyReach, kTntRadius) << "the blast would reach the body";
            spawn("Effect/effectTNT", at, bullets);
            break;
        }
    }
    // The shot covers 2 units in 4 ticks; a blast is full grown in 0.35 s.
    run(c.shot == Shot::Blast ? 30 : 5);

    EXPECT_TRUE(e.isEnemyDie);
    EXPECT_EQ(level->countEnemy, 2);
    EXPECT_EQ(countNamed("EnemyCorpse"), 1);
    EXPECT_FALSE(projectile) << "the shot ends at the gun";
    if (c.shot == Shot::Bullet) {
        EXPECT_TRUE(log.contains("Enemy Die"));
        const Entity* blood = e.entity().findChild("effectBlood");
        ASSERT_NE(blood, nullptr) << "the mark follows the enemy";
        EXPECT_LT(distance(blood->transform().position().xy(), (grip + muzzle) * 0.5f), 0.3f);
    }
    if (c.shot == Shot::Rocket) {
        const Entity* boom = bullets->findChild("effectBazooka");
        ASSERT_NE(boom, nullptr);
        EXPECT_NEAR(boom->transform().position().y, grip.y, 0.4f) << "exploded at the gun, not beyond";
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, ArmShotTest,
                         ::testing::Values(ArmShot{"BulletRightRig", Shot::Bullet, true},
                                           ArmShot{"BulletLeftRig", Shot::Bullet, false},
                                           ArmShot{"RocketRightRig", Shot::Rocket, true},
                                           ArmShot{"BlastLeftRig", Shot::Blast, false}),
                         [](const auto& param) { return std::string(param.param.name); });

class EnemyArmTest : public EnemyScene {};

// The arm reaches about a unit ahead of a walking enemy; only its body turns it at a box.
TEST_F(EnemyArmTest, AWalkingEnemysArmPassesIntoABoxWithoutTurningIt) {
    ParentEnemy& e = enemy({0, 0}, true, false);
    block("Crate", "box", {-2, 0}, {1, 1});
    int ticks = 0;
    while (e.isMove && ticks++ < 200) run(1);
    ASSERT_FALSE(e.isMove) << "never turned";
    // The crate's face is at -1.5 and the body's capsule 0.28 wide on each side.
    EXPECT_NEAR(e.transform().position().x, -1.22f, 0.05f);
}

// The player's bullets, rockets and blasts meet the arm; enemy bullets fly through it as through
// the rest of an enemy.
TEST_F(EnemyArmTest, AnEnemyBulletPassesThroughTheArm) {
    ParentEnemy& e = enemy({0, 0});
    run(2);
    const Vec2 muzzle = e.headGunR->transform().position().xy();
    // High enough that its collider is on (after 0.12 s) before it reaches the arm.
    Entity& shot = spawn("Prefabs/BulletEnemy", muzzle + Vec2(0.1f, 5), bullets);
    part<BulletEnemy>(shot).Shoot({0, -1});
    const EntityHandle handle = shot.handle();
    run(14);
    ASSERT_TRUE(handle);
    EXPECT_LT(handle->transform().position().y, muzzle.y - 1) << "flew on past the arm";
    EXPECT_FALSE(e.isEnemyDie);
}

}  // namespace
}  // namespace carom::test

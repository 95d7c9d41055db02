#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/capsule_collider.h"
#include "game/enemies/bullet_enemy.h"
#include "tests/game/enemies/enemy_scene.h"

namespace carom::test {
namespace {

class BulletEnemyTest : public EnemyScene {
protected:
    // A bullet from the game's template, fired as an enemy fires it (rotation first, then Shoot).
    BulletEnemy& fire(Vec2 at, Vec2 dir) {
        Entity& e = spawn("Prefabs/BulletEnemy", at, bullets);
        e.transform().setRotation(90 + std::atan2(dir.y, dir.x) * kRadToDeg);
        auto& bullet = part<BulletEnemy>(e);
        bullet.Shoot(dir);
        return bullet;
    }
};

// Where the bullet starts decides how its steps of half a unit fall against the enemy in its way. The
// enemy stands beyond the 0.12 s in which the bullet's capsule is switched on, and the wall beyond the
// 0.2 s it stays off in the enemy.
class PassThroughTest : public BulletEnemyTest, public ::testing::WithParamInterface<float> {};

TEST_P(PassThroughTest, ABulletPassesThroughAnEnemyAndStopsAtAWall) {
    ParentEnemy& other = enemy({6, 0});
    block("Wall", "wall", {16, 0}, {0.4f, 4});
    BulletEnemy& bullet = fire({GetParam(), 0.25f}, {1, 0});
    EntityHandle shot = bullet.entity().handle();
    const auto& capsule = part<CapsuleCollider>(bullet.entity());
    int ticksOff = 0;
    bool passed = false;
    for (int i = 0; i < 60 && shot; ++i) {
        scene.tick();
        if (!shot) break;
        if (!capsule.enabled()) ++ticksOff;
        if (!passed && bullet.transform().position().x > 7) {
            passed = true;
            EXPECT_NEAR(part<Body>(bullet.entity()).velocity().x, 30, 1e-3);
            EXPECT_NEAR(part<Body>(bullet.entity()).velocity().y, 0, 1e-3);
        }
    }
    EXPECT_TRUE(passed);
    EXPECT_FALSE(shot) << "the wall stops it";
    EXPECT_NEAR(ticksOff, 12, 1) << "its capsule is off for 0.2 s inside the enemy";
    EXPECT_TRUE(log.contains("wall"));
    EXPECT_EQ(countNamed("effectBulletEnemy"), 1);
    EXPECT_FALSE(other.isEnemyDie);
}

INSTANTIATE_TEST_SUITE_P(Phases, PassThroughTest, ::testing::Values(0.0f, 0.17f, 0.34f),
                         [](const auto& param) { return "Phase" + std::to_string(param.index); });

// What a bullet meets, by tag: whether it leaves the impact effect and what it logs.
struct Stop {
    const char* name;
    const char* tag;
    bool impact;
    const char* line;
};

void PrintTo(const Stop& c, std::ostream* os) { *os << c.name; }

class BulletStopTest : public BulletEnemyTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(BulletStopTest, EndsTheFlight) {
    const Stop& stop = GetParam();
    block("Target", stop.tag, {3, 0}, {0.4f, 2});
    EntityHandle shot = fire({0, 0}, {1, 0}).entity().handle();
    EXPECT_GT(ticksUntilGone(shot, 20), 0);
    EXPECT_EQ(countNamed("effectBulletEnemy"), stop.impact ? 1 : 0);
    if (*stop.line) {
        EXPECT_TRUE(log.contains(stop.line));
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, BulletStopTest,
                         ::testing::Values(Stop{"Wall", "wall", true, "wall"},
                                           Stop{"Stone", "stone", true, "wall"},
                                           Stop{"PlayerBullet", "bullet", true, "wall"},
                                           Stop{"Brick", "brick", true, "brick"},
                                           Stop{"Box", "box", false, ""}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BulletEnemyTest, ABodyPartStruckKeepsTheBloodMark) {
    Entity& arm = block("Arm", "playerMan", {3, 0}, {0.3f, 1});
    EntityHandle shot = fire({0, 0}, {1, 0}).entity().handle();
    EXPECT_GT(ticksUntilGone(shot, 20), 0);
    Entity* blood = arm.findChild("effectBlood");
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->transform().localScale(), Vec3(1.2f, 1.2f, 1.2f));
    EXPECT_TRUE(log.contains("MenDie"));
}

TEST_F(BulletEnemyTest, ABulletThatMeetsNothingIsGoneAfterTwoAndAHalfSeconds) {
    EntityHandle shot = fire({0, 0}, {0, 1}).entity().handle();
    // Its first frame is tick 1; the wait runs from tick 2.
    EXPECT_EQ(ticksUntilGone(shot, 200), 151);
}

}  // namespace
}  // namespace carom::test

#include "game/player/bullet_human.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

constexpr float kDiagonal = 0.70710678f;

class BulletHumanTest : public EffectScene {
protected:
    // A bullet from the game's template, fired from `at` along the unit vector `dir` as the aiming rig
    // fires it (rotation first, then Shoot).
    BulletHuman& fire(Vec2 at, Vec2 dir) {
        Entity& e = spawn("Prefabs/BulletHuman", at);
        e.transform().setRotation(std::atan2(dir.y, dir.x) * kRadToDeg + 90);
        auto& bullet = part<BulletHuman>(e);
        bullet.Shoot(dir);
        return bullet;
    }
    // Ticks until the bullet's direction changes from `from` (a ricochet) or it is gone; false
    // when neither happens within `limit` ticks.
    bool untilRicochet(EntityHandle shot, Vec2 from, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            scene.tick();
            if (!shot || shot->getComponent<BulletHuman>()->direction != from) return true;
        }
        return false;
    }
};

TEST_F(BulletHumanTest, HeadOnIntoAWallComesStraightBackAtFullSpeed) {
    block("Wall", "wall", {3, 0}, {0.3f, 4});
    BulletHuman& bullet = fire({0, 0}, {1, 0});
    EntityHandle shot = bullet.entity().handle();
    ASSERT_TRUE(untilRicochet(shot, {1, 0}));
    ASSERT_TRUE(shot);
    EXPECT_NEAR(bullet.direction.x, -1, 1e-4);
    EXPECT_NEAR(bullet.direction.y, 0, 1e-4);
    Vec2 v = part<Body>(bullet.entity()).velocity();
    EXPECT_NEAR(v.x, -30, 1e-3);
    EXPECT_NEAR(v.y, 0, 1e-3);
    EXPECT_NEAR(wrapDegrees(bullet.transform().rotation()), -90, 1e-3);
    EXPECT_EQ(bullet.life, 4);
    run(6);
    EXPECT_NEAR(bullet.transform().position().y, 0, 1e-3);
    EXPECT_LT(bullet.transform().position().x, 2.0f);
}

TEST_F(BulletHumanTest, AFortyFiveDegreeWallTurnsItThroughARightAngle) {
    block("Wall", "wall", {3, 0}, {0.3f, 6}, 45);
    BulletHuman& bullet = fire({0, 0}, {1, 0});
    EntityHandle shot = bullet.entity().handle();
    ASSERT_TRUE(untilRicochet(shot, {1, 0}));
    ASSERT_TRUE(shot);
    EXPECT_NEAR(bullet.direction.x, 0, 1e-4);
    EXPECT_NEAR(bullet.direction.y, -1, 1e-4);
    EXPECT_NEAR(wrapDegrees(bullet.transform().rotation()), 0, 1e-3);
    Vec2 v = part<Body>(bullet.entity()).velocity();
    EXPECT_NEAR(v.length(), 30, 1e-3);
}

TEST_F(BulletHumanTest, BetweenTwoWallsItRingsOnEachRicochetAndEndsAtTheSixthContact) {
    block("Left", "wall", {-2, 0}, {0.3f, 4});
    block("Right", "wall", {2, 0}, {0.3f, 4});
    BulletHuman& bullet = fire({0, 0}, {1, 0});
    EntityHandle shot = bullet.entity().handle();
    heardSound();
    int rings = 0, ricochets = 0;
    Vec2 last = bullet.direction;
    for (int i = 0; i < 300 && shot; ++i) {
        scene.tick();
        if (heardSound()) ++rings;
        if (shot && bullet.direction != last) {
            ++ricochets;
            last = bullet.direction;
        }
    }
    EXPECT_FALSE(shot);
    EXPECT_EQ(ricochets, 5);
    EXPECT_EQ(rings, 5);  // the sixth contact removes the bullet before any sound
}

struct TagCase {
    const char* tag;
    bool removed;
    const char* logLine;  // "" for none
    bool rings;
};

TEST_F(BulletHumanTest, WhatItStrikesDecidesWhetherItGoesOn) {
    const TagCase cases[] = {
        {"wall", false, "", true}, {"stone", false, "", false},         {"box", true, "texBox", false},
        {"tnt", true, "", false},  {"enemy", true, "Enemy Die", false}, {"Untagged", false, "", false},
    };
    for (const TagCase& c : cases) {
        Entity& target = block(std::string("Target-") + c.tag, c.tag, {2, 0}, {0.3f, 4});
        BulletHuman& bullet = fire({0, 0}, {1, 0});
        EntityHandle shot = bullet.entity().handle();
        log.clear();
        heardSound();
        ASSERT_TRUE(untilRicochet(shot, {1, 0})) << c.tag;
        EXPECT_EQ(!shot, c.removed) << c.tag;
        EXPECT_EQ(heardSound(), c.rings) << c.tag;
        for (const char* line : {"texBox", "Enemy Die"})
            EXPECT_EQ(log.contains(line), std::string(c.logLine) == line) << c.tag << ": " << line;
        scene.destroy(target);
        scene.destroy(shot);
        run(1);
    }
}

TEST_F(BulletHumanTest, AnEnemyKeepsAHalfSizeBloodMarkWhereTheBulletStruck) {
    Entity& enemy = block("Enemy", "enemy", {2, 0}, {0.4f, 2});
    BulletHuman& bullet = fire({0, 0.5f}, {1, 0});
    EntityHandle shot = bullet.entity().handle();
    ASSERT_GT(ticksUntilGone(shot, 60), 0);
    Entity* blood = enemy.findChild("effectBlood");
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(blood->transform().position().y, 0.5f, 1e-4);
    EXPECT_NEAR(blood->transform().position().x, 2 - 0.2f - 0.08f, 0.05f);  // the bullet against the face
    Vec3 before = blood->transform().position();
    enemy.transform().setPosition(enemy.transform().position() + Vec3(0, 1, 0));
    EXPECT_NEAR(blood->transform().position().y, before.y + 1, 1e-4);
}

TEST_F(BulletHumanTest, WithoutItsBloodTemplateAnEnemyHitStillEndsTheBullet) {
    Assets::setCurrent(nullptr);
    Entity& enemy = block("Enemy", "enemy", {2, 0}, {0.4f, 2});
    BulletHuman& bullet = fire({0, 0}, {1, 0});
    EntityHandle shot = bullet.entity().handle();
    EXPECT_GT(ticksUntilGone(shot, 60), 0);
    EXPECT_TRUE(enemy.children().empty());
    EXPECT_TRUE(log.contains("Enemy Die"));
}

TEST_F(BulletHumanTest, IntoEmptySpaceItIsRemovedNineSecondsAfterItsFirstFrame) {
    BulletHuman& bullet = fire({0, 0}, {1, 0});
    EntityHandle shot = bullet.entity().handle();
    run(1);  // the first frame
    EXPECT_EQ(ticksUntilGone(shot, 1000), 540);
}

TEST_F(BulletHumanTest, WithNoDirectionItWaitsForItsTimeLimit) {
    BulletHuman& bullet = fire({0, 0}, {});
    EntityHandle shot = bullet.entity().handle();
    run(100);
    ASSERT_TRUE(shot);
    EXPECT_EQ(bullet.transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(ticksUntilGone(shot, 1000), 441);
}

TEST_F(BulletHumanTest, BricksRingOnceAndEndItShortlyAfterTheFirst) {
    trigger("Brick1", "brick", {1, 0}, {0.3f, 1});
    trigger("Brick2", "brick", {1.4f, 0}, {0.3f, 1});
    BulletHuman& bullet = fire({0, 0}, {1, 0});
    EntityHandle shot = bullet.entity().handle();
    heardSound();
    int firstOverlap = -1, gone = -1, rings = 0;
    for (int i = 1; i <= 30 && gone < 0; ++i) {
        scene.tick();
        if (heardSound()) ++rings;
        if (!shot)
            gone = i;
        else if (firstOverlap < 0 && bullet.isHit)
            firstOverlap = i;
    }
    EXPECT_EQ(rings, 1);
    ASSERT_GT(firstOverlap, 0);
    EXPECT_EQ(gone, firstOverlap + 3);  // 0.05 s after the first brick
}

TEST_F(BulletHumanTest, AWallTriggerTakesItsColliderAwayForATenthOfASecond) {
    trigger("WallGate", "wall", {1, 0}, {0.2f, 1});
    BulletHuman& bullet = fire({0, 0}, {1, 0});
    auto& circle = part<CircleCollider>(bullet.entity());
    int off = -1, on = -1;
    for (int i = 1; i <= 30; ++i) {
        scene.tick();
        if (off < 0 && !circle.enabled()) off = i;
        if (off > 0 && on < 0 && circle.enabled()) on = i;
    }
    ASSERT_GT(off, 0);
    EXPECT_EQ(on - off, 6);
    EXPECT_TRUE(bullet.entity().handle());
}

TEST_F(BulletHumanTest, AWireItPassesIsCut) {
    Entity& wire = trigger("Wire", "wire", {1, 0}, {0.05f, 2});
    EntityHandle cut = wire.handle();
    BulletHuman& bullet = fire({0, 0}, {1, 0});
    EntityHandle shot = bullet.entity().handle();
    EXPECT_GT(ticksUntilGone(cut, 30), 0);
    EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace carom::test

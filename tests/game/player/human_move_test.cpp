#include "game/player/human_move.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/hinge_joint.h"
#include "game/audio/sound_manager.h"
#include "tests/game/player/player_scene.h"

namespace carom::test {
namespace {

class CharacterTest : public PlayerScene {
protected:
    Body& body() const { return part<Body>(*player); }
    float x() const { return player->transform().position().x; }
    int lines(const std::string& text) const {
        return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), text));
    }
    std::string gun() const { return kWeapon + "/Gun"; }
};

// ---- death ----

class DeathTest : public CharacterTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DeathTest, TheCharacterCollapsesDropsItsWeaponsAndStartsTheLoseRoadOnce) {
    MainHomeScene& screen = addScreen();
    SoundManager::instance->die = {"Audio/die"};
    run(10);
    EntityHandle gunEntity = at(gun()).handle(),
                 bazookaEntity = at(kWeapon + "/Bazooka").handle();
    EntityHandle gunSight = at(gun() + "/LaserGun").handle();
    heardSound();
    log.clear();
    // Two deadly things at once, each overlapping both of the character's colliders.
    const Vec2 chest = player->transform().position().xy();
    trigger("Deadly1", GetParam(), chest, {0.3f, 0.3f});
    trigger("Deadly2", GetParam(), chest + Vec2{0, 0.4f}, {0.3f, 0.3f});
    run(1);

    EXPECT_EQ(lines("da va cham"), 1);
    EXPECT_TRUE(heardSound());
    EXPECT_TRUE(screen.isDie);
    EXPECT_TRUE(level->isPlay);  // the lose road has begun
    EXPECT_FALSE(body().simulated());
    EXPECT_FALSE(body().freezeRotation());
    EXPECT_FALSE(part<BoxCollider>(*player).enabled());
    EXPECT_FALSE(part<Animator>(*player).enabled());
    for (EntityHandle limb : man->listObj) {
        ASSERT_TRUE(limb);
        EXPECT_TRUE(part<Body>(*limb.get()).simulated()) << limb->name();
        EXPECT_TRUE(limb->getComponent<Collider>()->enabled()) << limb->name();
        if (auto* joint = limb->getComponent<HingeJoint>()) {
            EXPECT_TRUE(joint->enabled()) << limb->name();
        }
    }
    EXPECT_TRUE(at("Head/EyeL").activeSelf());
    EXPECT_TRUE(at("Head/EyeR").activeSelf());

    const float headBefore = worldOf("Head").y;
    run(9);  // 0.15 s: the weapons leave the hand
    ASSERT_TRUE(gunEntity);
    EXPECT_EQ(gunEntity->parent(), levelRoot);
    EXPECT_EQ(bazookaEntity->parent(), levelRoot);
    EXPECT_EQ(part<Body>(*gunEntity.get()).bodyType(), BodyType::Dynamic);
    EXPECT_FALSE(gunSight->activeSelf());
    const float gunBefore = gunEntity->transform().position().y;
    run(21);  // 0.5 s
    EXPECT_TRUE(screen.isLose);
    EXPECT_LT(gunEntity->transform().position().y, gunBefore - 0.05f);
    run(90);  // 2 s: the body has fallen
    EXPECT_LT(worldOf("Head").y, headBefore - 0.5f);
    run(68);  // 3.15 s after the death
    EXPECT_TRUE(gunEntity);
    run(2);
    EXPECT_FALSE(gunEntity);
    EXPECT_FALSE(bazookaEntity);
    EXPECT_EQ(lines("da va cham"), 1);
    EXPECT_FALSE(heardSound());
}

INSTANTIATE_TEST_SUITE_P(Deadly, DeathTest, ::testing::Values("bulletEnemy", "eTNT", "boxDie"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST_F(CharacterTest, DyingWhileWalkingStopsTheWalkAtOnce) {
    run(10);
    man->OnMoveRight();
    run(10);
    trigger("Shot", "bulletEnemy", player->transform().position().xy(), {0.3f, 0.3f});
    run(1);
    const float stopped = x();
    run(30);
    EXPECT_NEAR(x(), stopped, 1e-4f);
}

// ---- the own bullet ----

TEST_F(CharacterTest, ItsOwnBulletFreezesItForJustOverSixtyFiveHundredthsOfASecondAndDoesNotKill) {
    run(10);
    Entity& shot = trigger("Bullet", "bullet", player->transform().position().xy(), {0.2f, 0.2f});
    run(1);
    ASSERT_TRUE(log.contains("va cham"));
    EXPECT_TRUE(man->isBullet);
    EXPECT_TRUE(body().freezeX() && body().freezeY() && body().freezeRotation());
    EXPECT_TRUE(part<CapsuleCollider>(*player).isTrigger());
    scene.destroy(shot);
    // The capsule turned trigger may meet the bullet afresh before it is gone: the freeze then
    // counts from that last meeting.
    int frozenAt = 0, freedAt = -1;
    for (int tick = 1; tick <= 90 && freedAt < 0; ++tick) {
        log.clear();
        run(1);
        if (log.contains("va cham")) frozenAt = tick;
        if (!man->isBullet) freedAt = tick;
    }
    // The freeze ends on the first frame whose summed durations pass 0.65 s: 39 of them, summed in
    // floats, come to a hair over it.
    EXPECT_EQ(freedAt - frozenAt, 39);
    EXPECT_FALSE(body().freezeX() || body().freezeY());
    EXPECT_TRUE(body().freezeRotation());
    EXPECT_FALSE(part<CapsuleCollider>(*player).isTrigger());
    EXPECT_TRUE(body().simulated());
    EXPECT_FALSE(man->dead());
}

// ---- walking and obstacles ----

struct ObstacleCase {
    const char* name;
    bool right;       // the walk that meets the obstacle
    const char* tag;  // a "box" is struck, a "block" is overlapped
    float moved;      // how much farther away the obstacle then goes (-1: removed)
    bool thenRight;   // the next move button
    bool walks;       // whether that button makes it walk
};

void PrintTo(const ObstacleCase& c, std::ostream* os) { *os << c.name; }

class ObstacleTest : public CharacterTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(ObstacleTest, WalkingIntoAnObstacleStopsAndOnlyTheRightRulesFreeIt) {
    const ObstacleCase& c = GetParam();
    run(10);
    const float side = c.right ? 1.0f : -1.0f;
    const Vec2 place = player->transform().position().xy() + Vec2{side * 1.2f, 0};
    Entity& obstacle = std::string(c.tag) == "block" ? trigger("Obstacle", c.tag, place, {0.4f, 2})
                                                     : block("Obstacle", c.tag, place, {0.4f, 2});
    if (c.right)
        man->OnMoveRight();
    else
        man->OnMoveLeft();
    for (int i = 0; i < 120 && man->isMove; ++i) run(1);
    ASSERT_FALSE(man->isMove) << "never stopped";
    EXPECT_EQ(c.right ? man->isMoveR : man->isMoveL, true);
    EXPECT_EQ(man->tgHit, obstacle.handle());
    const float stoppedAt = x();
    run(10);
    EXPECT_NEAR(x(), stoppedAt, 0.01f) << "kept going";

    if (c.moved < 0)
        scene.destroy(obstacle);
    else
        obstacle.transform().setPosition(place + Vec2{side * c.moved, 0});
    run(1);
    if (c.thenRight)
        man->OnMoveRight();
    else
        man->OnMoveLeft();
    EXPECT_EQ(man->isMove, c.walks);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ObstacleTest,
    ::testing::Values(ObstacleCase{"RightAgainstABoxThatStayed", true, "box", 0, true, false},
                      ObstacleCase{"RightAgainstABoxThatMovedALittle", true, "box", 0.01f, true, false},
                      ObstacleCase{"RightAgainstABoxThatMovedAway", true, "box", 0.05f, true, true},
                      ObstacleCase{"RightAgainstARemovedBox", true, "box", -1, true, false},
                      ObstacleCase{"LeftAfterBlockedOnTheRight", true, "box", 0, false, true},
                      ObstacleCase{"LeftAgainstABoxThatMovedAway", false, "box", 1, false, false},
                      ObstacleCase{"RightAfterBlockedOnTheLeft", false, "box", 0, true, true},
                      ObstacleCase{"RightIntoABlock", true, "block", 0, true, false},
                      ObstacleCase{"RightIntoABlockThatMovedAway", true, "block", 0.05f, true, true}),
    [](const ::testing::TestParamInfo<ObstacleCase>& param) { return std::string(param.param.name); });

TEST_F(CharacterTest, AfterAMoveButtonIsReleasedAimingStaysLockedForATenthOfASecond) {
    MainHomeScene& screen = addScreen();
    run(10);
    screen.MoveLeft();
    EXPECT_TRUE(screen.isMove);
    EXPECT_TRUE(man->isMove);
    run(5);
    screen.MoveUp();
    EXPECT_FALSE(man->isMove);
    run(5);
    EXPECT_TRUE(screen.isMove);
    run(2);
    EXPECT_FALSE(screen.isMove);
    EXPECT_FALSE(man->isCheck);
}

// ---- the arm ----

TEST_F(CharacterTest, TwoSecondsAfterTheReleaseTheArmSwingsBackEightDegreesAFrame) {
    level->isPlay = true;  // the rig keeps out of it: only the character handles the pointer
    run(10);
    press(kStand + Vec2{2, 0});
    EXPECT_FALSE(part<Animator>(*player).enabled());
    release(kStand + Vec2{2, 0});
    EXPECT_TRUE(man->isUp);
    Transform& pivot = at("ShoulderR/PivotR").transform();
    pivot.setLocalRotation(350);

    // The release frame's duration is the first to count; summed in floats, 120 of them fall a hair
    // short of 2 s, so the arm starts on the 120th frame after the release.
    run(119);
    EXPECT_FLOAT_EQ(pivot.localRotation(), 350);
    std::vector<float> swung;
    for (int i = 0; i < 50; ++i) {
        run(1);
        // Below 8 degrees the animations take the arm back.
        if (part<Animator>(*player).enabled()) break;
        swung.push_back(pivot.localRotation());
    }
    std::vector<float> expected;
    for (float a = 342; a >= 6; a -= 8) expected.push_back(a);
    ASSERT_EQ(swung.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(swung[i], expected[i], 1e-3f) << "frame " << i;
    EXPECT_TRUE(part<Animator>(*player).enabled());
}

}  // namespace
}  // namespace carom::test

#include "game/player/sight_line.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/render/line_renderer.h"
#include "game/enemies/parent_enemy.h"
#include "tests/game/objects/effect_scene.h"
#include "tests/game/player/player_scene.h"

namespace carom::test {
namespace {

constexpr float kHalf = 0.70710678f;

class SightLineTest : public EffectScene {
protected:
    void SetUp() override {
        EffectScene::SetUp();
        assets->settings().applyLayers(scene.layers());
    }
    // A sight at the origin whose up axis points along `degrees` from the x axis.
    SightLine& sight(float degrees) {
        Entity& e = scene.createEntity("Sight");
        e.transform().setRotation(degrees - 90);
        line = &e.addComponent<LineRenderer>();
        SightLine& s = e.addComponent<SightLine>();
        s.length = 5;
        s.layers = {"Wall"};
        s.bounce = true;
        s.bounceLength = 1;
        return s;
    }
    Entity& on(Entity& e, const char* layer) {
        e.setLayer(scene.layers().nameToLayer(layer));
        return e;
    }
    void expectPoint(int i, Vec2 expected) const {
        ASSERT_GT(line->positionCount(), i);
        EXPECT_NEAR(line->positions[static_cast<std::size_t>(i)].x, expected.x, 1e-3f) << "point " << i;
        EXPECT_NEAR(line->positions[static_cast<std::size_t>(i)].y, expected.y, 1e-3f) << "point " << i;
    }

    LineRenderer* line = nullptr;
};

TEST_F(SightLineTest, ItStopsAtTheFirstWallAndShowsTheMirrorRicochet) {
    on(block("Wall", "wall", {3, 0}, {0.2f, 8}), "Wall");
    on(block("Crate", "box", {1, 1}, {0.3f, 0.3f}), "Box");  // not a layer that stops the sight
    sight(45);
    run(2);
    ASSERT_EQ(line->positionCount(), 3);
    expectPoint(0, {0, 0});
    expectPoint(1, {2.9f, 2.9f});
    expectPoint(2, {2.9f - kHalf * 1.01f, 2.9f + kHalf * 1.01f});
}

TEST_F(SightLineTest, InTheOpenItReachesItsLengthOrItsEndMarker) {
    SightLine& s = sight(0);
    run(2);
    ASSERT_EQ(line->positionCount(), 2);
    expectPoint(1, {5, 0});

    Entity& marker = scene.createEntity("Target", &s.entity());
    marker.transform().setLocalPosition({0, 7.5f, 0});
    s.end = marker.handle();
    run(1);
    expectPoint(1, {7.5f, 0});
}

TEST_F(SightLineTest, AHiddenSightForgetsItsLine) {
    SightLine& s = sight(0);
    run(2);
    s.entity().setActive(false);
    EXPECT_EQ(line->positionCount(), 0);
}

// The real player aiming the gun at an enemy standing on a ledge above, from below its pistol.
class SightOnEnemyTest : public PlayerScene {
protected:
    // Half the thickness of the enemy's arm and gun as bullets meet them.
    static constexpr float kArmHalf = 0.09f;
};

TEST_F(SightOnEnemyTest, TheSightEndsAtThePistolWithoutABounceAndTheShotEndsThere) {
    block("Ledge", "wall", {1.9f, -2}, {1.2f, 0.36f});
    Entity& enemy = spawn("Prefabs/Enemy", {1.5f, -1}, levelRoot);
    const ParentEnemy& e = part<ParentEnemy>(enemy);
    level->sumEnemy = 1;
    openGates();
    // The arm and gun reach from the shoulder (x 1.44) out to x 0.5; its underside is about y -0.87.
    const Vec2 aim{0.9f, -0.9f};
    press(aim);
    drag(aim);
    run(1);

    const LineRenderer& sight = part<LineRenderer>(at(kWeapon + "/Gun/LaserGun"));
    ASSERT_EQ(sight.positionCount(), 2) << "no ricochet drawn off the enemy";
    const Vec2 end = sight.positions[1].xy();
    const Vec2 arm = e.WeaponR->parent()->transform().position().xy();
    EXPECT_NEAR(end.y, arm.y - kArmHalf, 0.03f) << "on the underside of the gun";
    EXPECT_GT(end.x, 0.5f);
    EXPECT_LT(end.x, 1.2f) << "short of the body";

    release(aim);
    ASSERT_EQ(projectiles(), 1);
    const EntityHandle shot = bullets->children().front()->handle();
    run(12);
    EXPECT_FALSE(shot);
    EXPECT_TRUE(e.isEnemyDie);
    const Entity* blood = enemy.findChild("effectBlood");
    ASSERT_NE(blood, nullptr);
    EXPECT_LT(distance(blood->transform().position().xy(), end), 0.3f)
        << "the bullet ended where the sight did";
}

}  // namespace
}  // namespace carom::test

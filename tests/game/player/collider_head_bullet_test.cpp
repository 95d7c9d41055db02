/*
 * Checks the sensor that tells a weapon its muzzle is inside something solid. Each test puts
 * blocks and a small trigger at the origin, runs a tick so that physics reports the contact, then
 * moves the trigger away and reads isHitWall again.
 */
#include "game/player/collider_head_bullet.h"

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "tests/game/objects/effect_scene.h"

namespace carom::test {
namespace {

class MuzzleTest : public EffectScene {
protected:
    // The muzzle sensor as the weapons carry it: a small trigger on a kinematic gun.
    ColliderHeadBullet& muzzle(Vec2 at) {
        Entity& e = scene.createEntity("HeadGun");
        e.transform().setPosition(at);
        // A kinematic body stays where the test puts it, so setPosition() alone decides what the
        // trigger touches.
        e.addComponent<Body>().setBodyType(BodyType::Kinematic);
        auto& circle = e.addComponent<CircleCollider>();
        circle.setRadius(0.1f);
        circle.setTrigger(true);
        return e.addComponent<ColliderHeadBullet>();
    }
};

TEST_F(MuzzleTest, InsideAWallOrAStoneItIsBlockedAndOutsideItIsNot) {
    const struct {
        const char* tag;
        bool blocks;
    } cases[] = {{"wall", true}, {"stone", true}, {"box", false}, {"brick", false}};
    for (const auto& c : cases) {
        Entity& thing = block("Thing", c.tag, {0, 0}, {1, 1});
        ColliderHeadBullet& sensor = muzzle({0, 0});
        log.clear();
        run(1);
        EXPECT_EQ(sensor.isHitWall, c.blocks) << c.tag;
        EXPECT_EQ(log.contains("Va cham Wall"), c.blocks) << c.tag;
        sensor.transform().setPosition({3, 0});
        run(1);
        EXPECT_FALSE(sensor.isHitWall) << c.tag;
        EXPECT_EQ(log.contains("thoat"), c.blocks) << c.tag;
        scene.destroy(thing);
        // Both entities go, and a tick passes, before the next case builds its own at the same
        // spot; otherwise the next sensor could touch the old block.
        scene.destroy(sensor.entity());
        run(1);
    }
}

TEST_F(MuzzleTest, LeavingOneWallWhileStillInAnotherReadsAsFree) {
    block("Outer", "wall", {0, 0}, {4, 1});
    block("Inner", "wall", {0, 0}, {0.5f, 1});
    ColliderHeadBullet& sensor = muzzle({0, 0});
    run(1);
    ASSERT_TRUE(sensor.isHitWall);
    // At x = 1 the trigger has left Inner but is still within Outer. Leaving one wall clears the
    // flag, as it does not count the walls touched.
    sensor.transform().setPosition({1, 0});
    run(1);
    EXPECT_FALSE(sensor.isHitWall);
}

}  // namespace
}  // namespace carom::test

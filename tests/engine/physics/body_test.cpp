/*
 * Checks how bodies and colliders follow the entities they belong to, and how the results of a
 * step come back into the transforms. Each test builds a small scene, changes a component or a
 * transform between steps, and compares the outcome with a value worked out by hand. Changes made
 * between steps take effect in the steps run afterwards, so every check comes after a run. A step
 * lasts a sixtieth of a second, which makes 60 steps one second.
 */
#include <gtest/gtest.h>

#include "engine/physics/polygon_collider.h"
#include "tests/engine/physics/physics_scene.h"

namespace carom::test {
namespace {

TEST(Bodies, KineticEnergyIsHalfMassTimesSpeedSquared) {
    PhysicsScene s;
    Entity& stone = s.ball("Stone", {0, 0}, 0.5f);
    auto& body = part<Body>(stone);
    // Without gravity the speed stays at 5, from (3, 4), so the energy is 0.5 * 2.5 * 25 = 31.25.
    body.setGravityScale(0);
    body.setMass(2.5f);
    body.setVelocity({3, 4});
    s.run(1);
    EXPECT_FLOAT_EQ(body.mass(), 2.5f);
    EXPECT_NEAR(body.kineticEnergy(), 0.5f * 2.5f * 25.0f, 1e-4f);

    body.setMass(0);  // back to the density's mass: pi r^2 at density 1
    s.run(1);
    EXPECT_NEAR(body.mass(), kPi * 0.25f, 1e-4f);
    EXPECT_NEAR(body.kineticEnergy(), 0.5f * kPi * 0.25f * 25.0f, 1e-3f);
}

TEST(Bodies, ChangingTheRadiusResetsTheMassAndWakesTheBody) {
    PhysicsScene s;
    s.wall("Floor", {0, 0}, {10, 1});
    Entity& ball = s.ball("Ball", {0, 0.75f}, 0.25f);
    s.run(200);  // asleep on the floor by now
    const float before = part<Body>(ball).mass();
    part<CircleCollider>(ball).setRadius(0.5f);
    s.run(60);
    // Mass grows with the area, so doubling the radius gives four times the mass. The centre then
    // rests at the floor's top plus the new radius, 0.5 + 0.5 = 1.
    EXPECT_NEAR(part<Body>(ball).mass(), before * 4, 1e-4f);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);  // pushed up out of the floor
}

TEST(Bodies, FollowTheGameMovingTheirEntityAndWriteBackAfterTheStep) {
    PhysicsScene s;
    Entity& holder = s.scene.createEntity("Holder");
    holder.transform().setPosition({5, 5});
    Entity& shot = s.ball("Shot", {0, 0}, 0.1f);
    shot.setParent(&holder, false);
    part<Body>(shot).setGravityScale(0);
    s.run(1);
    shot.transform().setPosition({1, 2});  // placed at a muzzle, in world space
    part<Body>(shot).setVelocity({6, 0});
    s.run(1);
    EXPECT_NEAR(shot.transform().position().x, 1.1f, 1e-4f);
    EXPECT_NEAR(shot.transform().position().y, 2.0f, 1e-4f);
    // At speed 6 one step moves the shot by 0.1, from 1 to 1.1. Its local x is measured from the
    // holder at 5, so it is 1.1 - 5 = -3.9.
    EXPECT_NEAR(shot.transform().localPosition().x, -3.9f, 1e-4f);
}

TEST(Bodies, AKinematicBodyAtRestFollowsAFallingParent) {
    PhysicsScene s;
    Entity& figure = s.body("Figure", {0, 5});
    figure.addComponent<BoxCollider>().setSize({0.5f, 1.5f});
    // The gun's box starts at x 0.4 and the figure's ends at 0.25, so the two do not touch and
    // only the parent link can carry the gun down.
    Entity& gun = s.body("Gun", {0.6f, 5});
    gun.setParent(&figure, true);
    part<Body>(gun).setBodyType(BodyType::Kinematic);
    gun.addComponent<BoxCollider>().setSize({0.4f, 0.1f});
    s.run(30);
    EXPECT_LT(figure.transform().position().y, 4.0f) << "the figure falls";
    EXPECT_NEAR(gun.transform().localPosition().x, 0.6f, 1e-4f);
    EXPECT_NEAR(gun.transform().localPosition().y, 0.0f, 1e-4f) << "the held gun stays in the hand";
}

TEST(Bodies, StaticColliderWithoutBodyFollowsItsEntity) {
    PhysicsScene s;
    Entity& lift = s.wall("Lift", {0, 0}, {2, 0.2f});
    Entity& box = s.body("Box", {0, 0.5f});
    box.addComponent<BoxCollider>().setSize({0.5f, 0.5f});
    s.run(120);
    lift.transform().setPosition({0, -2});
    s.run(120);
    // The box rests on the lowered lift: the lift's centre at -2, plus half its height, 0.1, plus
    // half the box, 0.25, gives -1.65.
    EXPECT_NEAR(box.transform().position().y, -2 + 0.1f + 0.25f, 0.03f);
}

TEST(Bodies, FrozenAxesHoldTheirWorldCoordinate) {
    PhysicsScene s;
    Entity& slider = s.ball("Slider", {0, 0}, 0.25f);
    auto& body = part<Body>(slider);
    body.setFreezeY(true);
    body.setFreezeRotation(true);
    body.setVelocity({2, 0});
    body.setAngularVelocity(90);
    s.run(60);
    EXPECT_NEAR(slider.transform().position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(slider.transform().position().x, 2.0f, 0.05f);
    // Compared exactly: with the rotation frozen, the angular velocity of 90 must not turn the
    // entity at all.
    EXPECT_EQ(slider.transform().rotation(), 0.0f);
    body.setFreezeY(false);
    s.run(30);
    EXPECT_LT(slider.transform().position().y, -0.5f);
}

TEST(Bodies, ConcavePolygonHoldsABallInItsDip) {
    PhysicsScene s;
    Entity& cup = s.scene.createEntity("Cup");
    // The dip is a V with its lowest point at (0, 0.5). A ball of radius 0.25 settles with its
    // centre near 0.5 + 0.25 * 1.414 = 0.85. If the outline were filled out to its convex hull,
    // the ball would lie on top at about 2.25.
    cup.addComponent<PolygonCollider>().setPoints(
        {{-2, 0}, {2, 0}, {2, 2}, {1.5f, 2}, {0, 0.5f}, {-1.5f, 2}, {-2, 2}});
    Entity& ball = s.ball("Ball", {0.3f, 3}, 0.25f);
    s.run(240);
    EXPECT_NEAR(ball.transform().position().x, 0.0f, 0.1f);
    EXPECT_GT(ball.transform().position().y, 0.5f);
    EXPECT_LT(ball.transform().position().y, 1.2f);
}

TEST(Bodies, DegenerateShapesTouchNothingAndDoNotTripBox2D) {
    PhysicsScene s;
    Entity& flat = s.scene.createEntity("Flat");
    // The three points lie on one line and enclose no area. The two shapes below have no width,
    // one by its size and one by its entity's scale.
    flat.addComponent<PolygonCollider>().setPoints({{0, 0}, {1, 0}, {2, 0}});
    Entity& zero = s.scene.createEntity("Zero");
    zero.addComponent<BoxCollider>().setSize({0, 1});
    Entity& squashed = s.wall("Squashed", {0, 2}, {1, 1});
    squashed.transform().setLocalScale({0, 1, 1});
    Entity& ball = s.ball("Ball", {0, 3}, 0.25f);
    s.run(60);
    // The ball starts above all three shapes, so ending below -1 shows that none of them held it.
    EXPECT_LT(ball.transform().position().y, -1.0f);
}

}  // namespace
}  // namespace carom::test

/*
 * Checks when contacts begin and end, who hears of them, and what each side is told. Listeners
 * record the events of their entity, and the tests count them over the whole run, so a count of 2
 * means the contact began once more after an end. One touch must give one begin, however many
 * shapes a collider has and however often it is reshaped while touching. Changing layers, the
 * active state or the body type takes effect in the next step and may begin or end a contact.
 */
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.h"
#include "tests/engine/physics/physics_scene.h"

namespace carom::test {
namespace {

// The ball's Body is on "Ball"; its collider sits on the child "Shape".
struct DroppedBall : PhysicsScene {
    // The order of these members matters: the floor and the ball's entities must exist before the
    // listeners attach to them, and the shape needs its parent.
    Entity& floor = wall("Floor", {0, 0}, {10, 1});
    Entity& ballBody = body("Ball", {0, 2});
    Entity& shape = scene.createEntity("Shape", &ballBody);
    Listener& onFloor = listen(floor);
    Listener& onBall = listen(ballBody);
    Listener& onShape = listen(shape);

    DroppedBall() { shape.addComponent<CircleCollider>().setRadius(0.25f); }
};

TEST(Contacts, DroppedBallBeginsOnceOnEverySideWithTheBodyAsOther) {
    DroppedBall s;
    s.run(120);
    // An ASSERT, because the checks below read the first recorded begin and need one to exist.
    ASSERT_EQ(s.onFloor.count("contact begin"), 1);
    EXPECT_EQ(s.onBall.count("contact begin"), 1);
    EXPECT_EQ(s.onShape.count("contact begin"), 1);
    EXPECT_EQ(s.onFloor.count("contact end"), 0);

    const Seen& floorSaw = s.onFloor.first("contact begin");
    EXPECT_EQ(floorSaw.other, "Ball");
    // The other side is named by the entity that holds the Body, and the collider's own entity is
    // given separately.
    EXPECT_EQ(floorSaw.otherCollider, "Shape");
    EXPECT_EQ(s.onBall.first("contact begin").other, "Floor");
    EXPECT_EQ(s.onShape.first("contact begin").tick, floorSaw.tick);
    // The ball rests on the floor's top (y 0.5) and the body wrote its pose back.
    EXPECT_NEAR(s.ballBody.transform().position().y, 0.75f, 0.02f);
}

TEST(Contacts, NormalPointsFromTheReceiverIntoTheOther) {
    DroppedBall s;
    s.run(120);
    const Contact& floorSide = s.onFloor.first("contact begin").contact;
    const Contact& ballSide = s.onBall.first("contact begin").contact;
    EXPECT_NEAR(floorSide.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(ballSide.normal.y, -1.0f, 1e-4f);
    ASSERT_FALSE(floorSide.points.empty());
    EXPECT_NEAR(floorSide.points[0].y, 0.5f, 0.02f);
    // The floor sees the ball arriving downwards, before the bounce took its speed away.
    EXPECT_LT(floorSide.otherVelocity.y, -1.0f);
    EXPECT_GT(floorSide.otherMass, 0.0f);
    // The floor has no Body, so the ball is told a mass of 0 for it.
    EXPECT_EQ(ballSide.otherMass, 0.0f);
    // Each side measures the relative velocity from its own point of view, so the two values are
    // opposite.
    EXPECT_NEAR(ballSide.relativeVelocity.y, -floorSide.relativeVelocity.y, 1e-4f);
}

TEST(Contacts, CapsuleOfSeveralPiecesBeginsAndEndsOnce) {
    PhysicsScene s;
    Entity& floor = s.wall("Floor", {0, 0}, {10, 1});
    Listener& onFloor = s.listen(floor);
    Entity& man = s.body("Man", {0, 2});
    // Twice as long as it is high, so the capsule lies along the floor and more than one of its
    // pieces can touch. The begin and the end must be counted for the collider as a whole, not for
    // each piece.
    man.addComponent<CapsuleCollider>().setSize({2, 1});
    part<CapsuleCollider>(man).setDirection(CapsuleDirection::Horizontal);
    s.run(90);
    EXPECT_EQ(onFloor.count("contact begin", "Man"), 1);
    part<Body>(man).setVelocity({0, 8});
    s.run(30);
    EXPECT_EQ(onFloor.count("contact end", "Man"), 1);
    EXPECT_EQ(onFloor.count("contact begin", "Man"), 1);
}

TEST(Contacts, LayersThatDoNotMeetPassThrough) {
    PhysicsScene s;
    CollisionMatrix matrix;
    // Given as (3, 4), while the floor is on layer 3 and the ball on layer 4.
    matrix.setCollides(3, 4, false);
    s.world().setCollisionMatrix(matrix);
    Entity& floor = s.wall("Floor", {0, 0}, {10, 1});
    floor.setLayer(3);
    Entity& ball = s.ball("Ball", {0, 2}, 0.25f);
    ball.setLayer(4);
    Listener& onFloor = s.listen(floor);
    s.run(60);
    EXPECT_EQ(onFloor.count("contact begin"), 0);
    EXPECT_LT(ball.transform().position().y, 0.0f);
    // Moved to a layer that meets the floor's, from the next step on it lands.
    ball.setLayer(0);
    // The ball has already fallen through, so it is put back above the floor, and its speed is
    // cleared so that it drops from rest.
    ball.transform().setPosition({0, 3});
    part<Body>(ball).setVelocity({});
    s.run(90);
    EXPECT_EQ(onFloor.count("contact begin", "Ball"), 1);
    EXPECT_NEAR(ball.transform().position().y, 0.75f, 0.02f);
}

TEST(Contacts, DeactivatingEndsContactsAndReactivatingBeginsThemAgain) {
    PhysicsScene s;
    Entity& floor = s.wall("Floor", {0, 0}, {10, 1});
    // The box's lower edge is at 0.9 - 0.4 = 0.5, right on the floor's top, so it is in touch from
    // the start.
    Entity& box = s.body("Box", {0, 0.9f});
    box.addComponent<BoxCollider>().setSize({0.8f, 0.8f});
    Listener& onFloor = s.listen(floor);
    Listener& onBox = s.listen(box);
    s.run(30);
    ASSERT_EQ(onBox.count("contact begin", "Floor"), 1);
    floor.setActive(false);
    // Just one step, so the box has hardly dropped by the time the floor returns and the contact
    // can begin again at once.
    s.run(1);
    EXPECT_EQ(onBox.count("contact end", "Floor"), 1);
    EXPECT_EQ(onFloor.count("contact end"), 0);  // an inactive entity hears nothing
    floor.setActive(true);
    s.run(1);
    EXPECT_EQ(onBox.count("contact begin", "Floor"), 2);
    EXPECT_EQ(onFloor.count("contact begin", "Box"), 2);
}

TEST(Contacts, ReshapingATouchingBodyKeepsItsContactGoing) {
    PhysicsScene s;
    Entity& floor = s.wall("Floor", {0, 0}, {10, 1});
    Listener& onFloor = s.listen(floor);
    Entity& enemy = s.body("Enemy", {0, 0.9f});
    auto& capsule = enemy.addComponent<CapsuleCollider>();
    capsule.setSize({0.5f, 0.8f});
    s.run(60);
    ASSERT_EQ(onFloor.count("contact begin", "Enemy"), 1);
    for (int turn = 0; turn < 6; ++turn) {  // turning round mirrors the entity
        Vec3 scale = enemy.transform().localScale();
        // Flips the sign of the x scale each time, so the collider is mirrored while it stands on
        // the floor.
        enemy.transform().setLocalScale({-scale.x, scale.y, 0});
        s.run(5);
    }
    // Only the width changes. With the height kept at 0.8 the capsule's lowest point stays on the
    // floor and the contact has no reason to end.
    capsule.setSize({0.6f, 0.8f});
    s.run(5);
    EXPECT_EQ(onFloor.count("contact begin"), 1);
    EXPECT_EQ(onFloor.count("contact end"), 0);
    // A kinematic body does not touch a static one: that change does end the contact.
    part<Body>(enemy).setBodyType(BodyType::Kinematic);
    s.run(1);
    EXPECT_EQ(onFloor.count("contact end", "Enemy"), 1);
    part<Body>(enemy).setBodyType(BodyType::Dynamic);
    s.run(1);
    EXPECT_EQ(onFloor.count("contact begin", "Enemy"), 2);
}

TEST(Contacts, ChangingTheBodyTypeKeepsContactsThatStillCount) {
    PhysicsScene s;
    s.wall("Floor", {0, 0}, {10, 1});
    // The plank fills y 0.5 to 1 and already lies on the floor, and the box's lower edge is at 1.
    // When the plank becomes dynamic it therefore stays where it is, and the box never leaves it.
    Entity& plank = s.body("Plank", {0, 0.75f}, BodyType::Kinematic);
    plank.addComponent<BoxCollider>().setSize({4, 0.5f});
    Entity& box = s.body("Box", {0, 1.4f});
    box.addComponent<BoxCollider>().setSize({0.8f, 0.8f});
    Listener& onBox = s.listen(box);
    s.run(30);
    ASSERT_EQ(onBox.count("contact begin", "Plank"), 1);
    part<Body>(plank).setBodyType(BodyType::Dynamic);  // a ragdoll switched on
    s.run(30);
    EXPECT_EQ(onBox.count("contact begin", "Plank"), 1);
    EXPECT_EQ(onBox.count("contact end", "Plank"), 0);
}

}  // namespace
}  // namespace carom::test

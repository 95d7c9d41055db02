#include <gtest/gtest.h>

#include "tests/engine/physics/physics_scene.h"

namespace carom::test {
namespace {

// Box2D keeps a body's inertia about its centre of mass by a subtraction in float, and asserts it
// positive: a small collider far from its body's origin rounds it away. Such a body keeps its mass
// and falls (it turns no more from a blow), and the process does not abort.
TEST(FarColliders, ABodyWhoseSmallColliderLiesFarFromItsOriginKeepsItsMassAndFalls) {
    struct Case {
        const char* label;
        Vec2 offset;   // of the collider from its entity
        Vec2 childAt;  // of the collider's entity from the body's
    } cases[] = {
        {"offset", {100000, 0.02f}, {0, 0}},
        {"child entity", {0, 0}, {0, 3000}},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        Entity& gun = s.scene.createEntity("Gun");
        auto& body = gun.addComponent<Body>();
        body.setMass(0.3f);
        Entity& piece = s.scene.createEntity("Piece", &gun);
        piece.transform().setLocalPosition({c.childAt, 0});
        auto& box = piece.addComponent<BoxCollider>();
        box.setSize({0.56f, 0.14f});
        box.setOffset(c.offset);
        s.run(30);
        EXPECT_FLOAT_EQ(body.mass(), 0.3f) << c.label;
        EXPECT_LT(gun.transform().position().y, -0.5f) << c.label;
        EXPECT_EQ(gun.transform().rotation(), 0.0f) << c.label;
    }
}

// A collider near its body's origin turns as before.
TEST(FarColliders, ABodyWhoseColliderSitsNearItsOriginStillTurns) {
    PhysicsScene s;
    Entity& ball = s.ball("Ball", {0, 0}, 0.25f);
    part<Body>(ball).setGravityScale(0);
    part<Body>(ball).setAngularVelocity(90);
    s.run(30);
    EXPECT_NEAR(ball.transform().rotation(), 45.0f, 1.0f);
}

}  // namespace
}  // namespace carom::test

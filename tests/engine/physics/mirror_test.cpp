#include <gtest/gtest.h>

#include <string>

#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_scene.h"

namespace carom::test {
namespace {

// A figure facing left is mirrored; its jointed parts must stand and turn in the physics world
// as they are drawn, or a ragdoll folds the wrong way.
struct Figure : PhysicsScene {
    Entity& figure = scene.createEntity("Figure");
    Entity& arm = scene.createEntity("Arm", &figure);

    explicit Figure(float mirror) {
        figure.transform().setLocalScale({mirror, 1, 1});
        arm.transform().setLocalRotation(45);
        arm.addComponent<Body>().setBodyType(BodyType::Kinematic);
        arm.addComponent<BoxCollider>().setSize({4, 0.2f});
    }
    // Where a ray straight down at x first meets the arm; -100 when it misses.
    float topAt(float x) {
        auto hit = world().raycast({x, 5}, {0, -1}, 20, kAllLayers);
        return hit ? hit->point.y : -100;
    }
};

TEST(MirroredBodies, AChildBodyStandsWhereItIsDrawn) {
    Figure s(-1);
    s.run(1);
    // Drawn, the arm runs from the upper left to the lower right.
    const Vec2 drawn = s.arm.transform().transformPoint({-1.5f, 0});
    ASSERT_NEAR(drawn.x, 1.06f, 0.01f);
    EXPECT_NEAR(s.topAt(drawn.x), drawn.y + 0.1f * 1.4142f, 0.02f);
}

TEST(MirroredBodies, ATurningBodyWritesBackTheTurnItIsDrawnAt) {
    Figure s(-1);
    part<Body>(s.arm).setAngularVelocity(90);
    s.run(60);
    EXPECT_NEAR(s.arm.transform().drawnRotation(), -45 + 90, 0.5f);
    const Vec2 drawn = s.arm.transform().transformPoint({1.5f, 0});
    EXPECT_NEAR(s.topAt(drawn.x), drawn.y + 0.1f * 1.4142f, 0.05f);
}

class MirroredLimitTest : public ::testing::TestWithParam<float> {};

// A forearm held out level may only bend up (0 to 10 degrees): facing either way gravity
// cannot swing it down.
TEST_P(MirroredLimitTest, JointLimitsBendTheWayTheyAreDrawn) {
    PhysicsScene s;
    Entity& figure = s.scene.createEntity("Figure");
    figure.transform().setLocalScale({GetParam(), 1, 1});
    Entity& upper = s.scene.createEntity("Upper", &figure);
    upper.addComponent<Body>().setBodyType(BodyType::Kinematic);
    upper.addComponent<BoxCollider>().setSize({1, 0.2f});
    Entity& fore = s.scene.createEntity("Fore", &figure);
    fore.transform().setLocalPosition({1, 0, 0});
    fore.addComponent<Body>();
    fore.addComponent<BoxCollider>().setSize({1, 0.2f});
    auto& joint = upper.addComponent<HingeJoint>();
    joint.setConnectedBody(fore.handle());
    joint.setAnchor({0.5f, 0});
    joint.setUseLimits(true);
    joint.setLimits(0, 10);
    s.run(90);
    EXPECT_NEAR(fore.transform().localRotation(), 0, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Facing, MirroredLimitTest, ::testing::Values(1.0f, -1.0f),
                         [](const auto& param) { return std::string(param.param > 0 ? "Right" : "Left"); });

}  // namespace
}  // namespace carom::test

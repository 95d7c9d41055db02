/*
 * Exercises hinge joints on a short row of boxes. Each test builds a Chain, whose links start
 * kinematic and whose joints start disabled, then turns the links dynamic, enables the joints or
 * leaves them off, and ticks the scene. The outcome is read from the gap between neighbouring
 * links, their height and whether a joint is active.
 */
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_scene.h"

namespace carom::test {
namespace {

// Three links hanging side by side, each hinged to the next at their touching ends.
struct Chain : PhysicsScene {
    std::vector<Entity*> links;
    std::vector<HingeJoint*> joints;

    Chain() {
        s_floor();
        for (int i = 0; i < 3; ++i) {
            Entity& link = body("Link" + std::to_string(i), {static_cast<float>(i), 5}, BodyType::Kinematic);
            link.addComponent<BoxCollider>().setSize({1, 0.2f});
            links.push_back(&link);
        }
        for (int i = 0; i < 2; ++i) {
            auto& joint = links[static_cast<std::size_t>(i)]->addComponent<HingeJoint>();
            joint.setConnectedBody(links[static_cast<std::size_t>(i) + 1]->handle());
            // Links are 1 wide and stand 1 apart, so this is the right end of link i: for i = 0 it
            // is x = 0.5, where link 1 begins.
            joint.setAnchor({0.5f, 0});
            joint.setEnabled(false);
            joints.push_back(&joint);
        }
    }
    void s_floor() { wall("Floor", {0, 0}, {20, 1}); }
    // Reads links[i + 1], so i may only be 0 or 1. The result starts at 0 and grows as the hinged
    // ends part.
    float gap(std::size_t i) const {
        const Vec2 end = links[i]->transform().transformPoint({0.5f, 0});
        const Vec2 start = links[i + 1]->transform().transformPoint({-0.5f, 0});
        return distance(end, start);
    }
};

TEST(Joints, ChainSwitchedOnAtRunTimeFallsAsOneRagdoll) {
    Chain s;
    s.run(10);
    EXPECT_FALSE(s.joints[0]->active());
    for (Entity* link : s.links) part<Body>(*link).setBodyType(BodyType::Dynamic);
    for (HingeJoint* j : s.joints) j->setEnabled(true);
    part<Body>(*s.links[2]).addImpulse({0, 2});
    float lowest = 5;
    // Measured after each tick, so a brief separation fails too.
    for (int tick = 0; tick < 180; ++tick) {
        s.run(1);
        EXPECT_LT(s.gap(0), 0.05f) << "tick " << tick;
        EXPECT_LT(s.gap(1), 0.05f) << "tick " << tick;
        lowest = std::min(lowest, s.links[1]->transform().position().y);
    }
    EXPECT_TRUE(s.joints[0]->active());
    EXPECT_LT(lowest, 1.0f);  // it fell to the floor
}

TEST(Joints, WithoutJointsTheLinksFallApart) {
    Chain s;
    for (Entity* link : s.links) part<Body>(*link).setBodyType(BodyType::Dynamic);
    // Without this push the links would fall side by side and the gap would prove nothing.
    part<Body>(*s.links[2]).addImpulse({0, 2});
    s.run(60);
    EXPECT_GT(s.gap(1), 0.2f);
}

TEST(Joints, RemovingALinkDropsItsJoint) {
    Chain s;
    for (Entity* link : s.links) part<Body>(*link).setBodyType(BodyType::Dynamic);
    for (HingeJoint* j : s.joints) j->setEnabled(true);
    s.run(5);
    ASSERT_TRUE(s.joints[1]->active());
    // Link 2 is the connected body of joint 1 only; joint 0 holds links 0 and 1.
    s.scene.destroy(*s.links[2]);
    s.run(5);
    EXPECT_FALSE(s.joints[1]->active());
    EXPECT_TRUE(s.joints[0]->active());
}

}  // namespace
}  // namespace carom::test

#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace carom {
namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    Scene scene;
    Entity& parent = scene.createEntity("parent");
    Entity& child = scene.createEntity("child", &parent);
};

TEST_F(TransformTest, ChildFollowsAMovedRotatedParent) {
    parent.transform().setLocalPosition({2, 1, 0});
    parent.transform().setLocalRotation(90);
    child.transform().setLocalPosition({1, 0, 0.5f});
    expectNear(child.transform().position(), {2, 2, 0.5f});
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-4f);
    child.transform().setPosition({0, 1, 0});
    expectNear(child.transform().localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ScaledParentScalesChildOffsets) {
    parent.transform().setLocalScale({2, 3, 1});
    child.transform().setLocalPosition({1, 1, 0});
    expectNear(child.transform().position(), {2, 3, 0});
    expectNear(child.transform().lossyScale(), {2, 3, 1});
}

TEST_F(TransformTest, MirroredParentFlipsPositionsButNotTheRightAxis) {
    parent.transform().setLocalScale({-1, 1, 1});
    child.transform().setLocalPosition({1.5f, 0, 0});
    expectNear(child.transform().position(), {-1.5f, 0, 0});
    EXPECT_NEAR(parent.transform().right().x, 1, 1e-5f);
    EXPECT_NEAR(child.transform().right().x, 1, 1e-5f);
    parent.transform().setLocalRotation(180);
    EXPECT_NEAR(child.transform().right().x, -1, 1e-5f);
    // Setting a world point goes through the mirror as well.
    child.transform().setPosition({0, 2, 0});
    expectNear(child.transform().position(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacement) {
    Entity& other = scene.createEntity("other");
    other.transform().setLocalPosition({5, 0, 0});
    other.transform().setLocalRotation(45);
    other.transform().setLocalScale({2, 2, 1});
    child.transform().setLocalPosition({1, 1, 0});
    child.transform().setLocalRotation(10);

    child.setParent(&other, true);
    expectNear(child.transform().position(), {1, 1, 0});
    EXPECT_NEAR(child.transform().rotation(), 10, 1e-4f);
    expectNear(child.transform().lossyScale(), {1, 1, 1});

    Vec3 localBefore = child.transform().localPosition();
    child.setParent(&parent, false);
    expectNear(child.transform().localPosition(), localBefore);
    EXPECT_EQ(parent.children().back(), &child);
    EXPECT_TRUE(other.children().empty());
}

TEST_F(TransformTest, ReparentingRefusesCycles) {
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

TEST(TransformMaths, NormalizingATinyVectorGivesZero) {
    EXPECT_EQ(Vec2(0.000005f, 0).normalized(), Vec2());
    EXPECT_NEAR(Vec2(3, 4).normalized().x, 0.6f, 1e-6f);
    EXPECT_FLOAT_EQ(wrapDegrees(350), -10);
    EXPECT_FLOAT_EQ(wrapDegrees(-190), 170);
}

}  // namespace
}  // namespace carom

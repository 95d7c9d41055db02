/*
 * Places a child under a parent in a scene and checks how local and world position, rotation and
 * scale follow from each other. The cases cover turned, scaled and mirrored parents, moving an
 * entity to another parent and the refusal of cycles. Rotations are in degrees. Most results are
 * compared with a small tolerance, because turning and scaling in floats leaves rounding errors.
 */
#include <gtest/gtest.h>

#include <string>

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
    // Members are initialised in the order they are declared: the scene has to exist before its
    // entities, and the parent before the child made under it.
    Scene scene;
    Entity& parent = scene.createEntity("parent");
    Entity& child = scene.createEntity("child", &parent);
};

TEST_F(TransformTest, ChildFollowsAMovedRotatedParent) {
    parent.transform().setLocalPosition({2, 1, 0});
    parent.transform().setLocalRotation(90);
    child.transform().setLocalPosition({1, 0, 0.5f});
    // A quarter turn takes the offset (1, 0) to (0, 1), and adding the parent's (2, 1) gives (2,
    // 2). Depth passes through the turn unchanged.
    expectNear(child.transform().position(), {2, 2, 0.5f});
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-4f);
    child.transform().setPosition({0, 1, 0});
    // Going back, (0, 1) less (2, 1) is (-2, 0), and undoing the quarter turn makes it (0, 2).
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
    // The right axis follows the rotation alone. The mirror on x does not flip it, while the half
    // turn below does.
    EXPECT_NEAR(parent.transform().right().x, 1, 1e-5f);
    EXPECT_NEAR(child.transform().right().x, 1, 1e-5f);
    parent.transform().setLocalRotation(180);
    EXPECT_NEAR(child.transform().right().x, -1, 1e-5f);
    // Setting a world point goes through the mirror as well.
    child.transform().setPosition({0, 2, 0});
    expectNear(child.transform().position(), {0, 2, 0});
}

struct Flip {
    const char* name;
    Vec2 parentScale;
    Vec2 childScale;
};

// GoogleTest finds this function by its name and prints the case's name instead of its raw bytes.
void PrintTo(const Flip& c, std::ostream* os) { *os << c.name; }

class DrawnRotationTest : public TransformTest, public ::testing::WithParamInterface<Flip> {};

// The drawn turn is the one the world matrix shows once its mirror is taken out, and setting it
// turns the drawing to exactly that angle, whichever axes the chain flips.
TEST_P(DrawnRotationTest, MatchesTheWorldMatrixAndRoundTrips) {
    const Flip& f = GetParam();
    parent.transform().setLocalScale({f.parentScale.x, f.parentScale.y, 1});
    parent.transform().setLocalRotation(20);
    child.transform().setLocalScale({f.childScale.x, f.childScale.y, 1});
    child.transform().setLocalRotation(30);
    for (float turn : {0.0f, 75.0f, -140.0f}) {
        // The first pass leaves the rotations of 20 and 30 as they are and checks reading alone;
        // the other two set the turn first.
        if (turn != 0) child.transform().setDrawnRotation(turn);
        const Vec3 s = child.transform().lossyScale();
        // Rebuilds the matrix from the drawn turn and the world scale with no offset, so only the
        // four turn and scale terms are compared below.
        const Affine2 expected = Affine2::trs({}, child.transform().drawnRotation(), {s.x, s.y});
        const Affine2 m = child.transform().worldMatrix();
        EXPECT_NEAR(m.a, expected.a, 1e-4f);
        EXPECT_NEAR(m.b, expected.b, 1e-4f);
        EXPECT_NEAR(m.c, expected.c, 1e-4f);
        EXPECT_NEAR(m.d, expected.d, 1e-4f);
        if (turn != 0) {
            // Wrapping the difference lets angles a full turn apart count as equal, such as 220
            // and -140.
            EXPECT_NEAR(wrapDegrees(child.transform().drawnRotation() - turn), 0, 1e-3f);
        }
    }
}

// In the last case the two flips on x cancel out. The names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Flips, DrawnRotationTest,
                         ::testing::Values(Flip{"Plain", {1, 1}, {1, 1}}, Flip{"ParentFlipsX", {-1, 1}, {1, 1}},
                                           Flip{"ParentFlipsY", {1, -1}, {1, 1}},
                                           Flip{"ParentFlipsBoth", {-1, -1}, {1, 1}},
                                           Flip{"BothFlipX", {-1, 1}, {-1, 1}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TransformTest, WithoutAMirrorTheDrawnTurnIsTheRotation) {
    parent.transform().setLocalRotation(33.3f);
    child.transform().setLocalRotation(-12.7f);
    // Compared exactly: without a mirror the two must agree to the last bit, not just closely.
    EXPECT_EQ(child.transform().drawnRotation(), child.transform().rotation());
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacement) {
    Entity& other = scene.createEntity("other");
    other.transform().setLocalPosition({5, 0, 0});
    other.transform().setLocalRotation(45);
    other.transform().setLocalScale({2, 2, 1});
    child.transform().setLocalPosition({1, 1, 0});
    child.transform().setLocalRotation(10);

    // Passing true keeps the world placement, so the local values have to change. Under a parent
    // scaled by 2, a world scale of 1 needs a local scale of 0.5.
    child.setParent(&other, true);
    expectNear(child.transform().position(), {1, 1, 0});
    EXPECT_NEAR(child.transform().rotation(), 10, 1e-4f);
    expectNear(child.transform().lossyScale(), {1, 1, 1});

    Vec3 localBefore = child.transform().localPosition();
    // Passing false keeps the local numbers, so the place in the world may shift.
    child.setParent(&parent, false);
    expectNear(child.transform().localPosition(), localBefore);
    EXPECT_EQ(parent.children().back(), &child);
    EXPECT_TRUE(other.children().empty());
}

TEST_F(TransformTest, ReparentingRefusesCycles) {
    // The child is below parent already, so this would close a loop. The call changes nothing and
    // does not throw.
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

TEST(TransformMaths, NormalizingATinyVectorGivesZero) {
    // A length of 0.000005 counts as zero, which avoids dividing by almost nothing. The vector (3,
    // 4) has length 5, so its x becomes 0.6.
    EXPECT_EQ(Vec2(0.000005f, 0).normalized(), Vec2());
    EXPECT_NEAR(Vec2(3, 4).normalized().x, 0.6f, 1e-6f);
    // Angles wrap by full turns: 350 - 360 is -10, and -190 + 360 is 170.
    EXPECT_FLOAT_EQ(wrapDegrees(350), -10);
    EXPECT_FLOAT_EQ(wrapDegrees(-190), 170);
}

}  // namespace
}  // namespace carom

/*
 * Checks the polygon helpers on small outlines whose areas, piece counts and widths can be worked
 * out by hand.
 */
#include "engine/physics/polygon_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace carom {
namespace {

// Absolute areas are summed, so the winding of the triangles does not matter.
float areaOf(const std::vector<Triangle>& triangles) {
    float sum = 0;
    for (const Triangle& t : triangles) sum += std::fabs(signedArea({t[0], t[1], t[2]}));
    return sum;
}

TEST(PolygonMath, TriangulationCoversConcaveOutlinesInEitherWinding) {
    const std::vector<Vec2> cup = {{-2, 0}, {2, 0}, {2, 2}, {1.5f, 2}, {0, 0.5f}, {-1.5f, 2}, {-2, 2}};
    std::vector<Vec2> clockwise(cup.rbegin(), cup.rend());
    for (const auto& outline : {cup, clockwise}) {
        const std::vector<Triangle> pieces = triangulate(outline);
        // Seven corners give five triangles; together they must cover 5.75, the 4 by 2 box less
        // its notch of 2.25.
        EXPECT_EQ(pieces.size(), outline.size() - 2);
        EXPECT_NEAR(areaOf(pieces), std::fabs(signedArea(outline)), 1e-4f);
    }
    EXPECT_FALSE(isConvex(cup));
    EXPECT_TRUE(isConvex({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

TEST(PolygonMath, CleaningDropsRepeatsAndStraightRuns) {
    const std::vector<Vec2> square = {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    // Dropping the repeated {1, 0} and the closing {0, 0} leaves five points; the straight run
    // then loses {0.5f, 0}.
    const std::vector<Vec2> cleaned = withoutCollinear(withoutNearDuplicates(square, 1e-3f), 1e-4f);
    EXPECT_EQ(cleaned.size(), 4u);
    EXPECT_NEAR(halfWidth(cleaned), 0.5f, 1e-6f);
    EXPECT_NEAR(halfWidth({{0, 0}, {4, 0}, {4, 0.2f}, {0, 0.2f}}), 0.1f, 1e-6f);
}

}  // namespace
}  // namespace carom

#include "engine/render/smooth_edge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/mesh_raster.h"
#include "engine/render/polyline_mesh.h"
#include "engine/render/shape_mesh.h"

namespace carom {
namespace {

constexpr int kSize = 48;

// White drawn over black: each pixel's red is the share of it the mesh covers.
struct Coverage {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSize * kSize, 0xFF000000u);

    explicit Coverage(const Mesh& mesh) {
        rasterise(mesh, {pixels.data(), kSize, kSize, kSize, 0, 0, kSize, kSize});
    }
    float at(int x, int y) const {
        return static_cast<float>((pixels[static_cast<std::size_t>(y * kSize + x)] >> 16) & 0xFFu) / 255.0f;
    }
    float total() const {
        float sum = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) sum += at(x, y);
        return sum;
    }
    float row(int y) const {
        float sum = 0;
        for (int x = 0; x < kSize; ++x) sum += at(x, y);
        return sum;
    }
};

constexpr Color kWhite{1, 1, 1, 1};

struct Line {
    float x;
    float width;
};

void PrintTo(const Line& l, std::ostream* os) { *os << l.width << " px at " << l.x; }

class SmoothLine : public ::testing::TestWithParam<Line> {};

// Across a line, the pixels together are as opaque as the line is wide, wherever it falls between
// pixel centres and however thin it is; nothing shows beyond half a pixel from its sides.
TEST_P(SmoothLine, CoversAsMuchAsItIsWide) {
    const Line& line = GetParam();
    Mesh mesh;
    appendPolyline(mesh, {{line.x, 4.5f}, {line.x, 44}}, line.width, kWhite);
    Coverage c(mesh);
    EXPECT_NEAR(c.row(24), line.width, 0.03f);
    const float reach = std::max(line.width, 1.0f) / 2 + kHalfRamp;
    for (int x = 0; x < kSize; ++x) {
        if (std::fabs(static_cast<float>(x) + 0.5f - line.x) > reach) {
            EXPECT_EQ(c.at(x, 24), 0) << x;
        }
    }
    // Its square ends are smooth too: one ending in the middle of a pixel row half covers it.
    EXPECT_EQ(c.row(3), 0);
    EXPECT_NEAR(c.row(4), line.width / 2, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Widths, SmoothLine,
                         ::testing::Values(Line{20.0f, 3}, Line{20.3f, 3}, Line{20.5f, 2.2f}, Line{20.7f, 1},
                                           Line{20.2f, 0.5f}, Line{20.5f, 0.25f}),
                         [](const ::testing::TestParamInfo<Line>& param) {
                             return "at" + std::to_string(static_cast<int>(param.param.x * 10)) + "width" +
                                    std::to_string(static_cast<int>(param.param.width * 100));
                         });

struct Area {
    const char* name;
    Shape shape;
    Affine2 toPixels;
    float pixels;
};

Shape shapeOf(ShapeKind kind, Vec2 size, float radius = 0, float rotation = 0) {
    Shape s;
    s.kind = kind;
    s.size = size;
    s.radius = radius;
    s.rotation = rotation;
    s.fill = kWhite;
    return s;
}

Shape triangleShape() {
    Shape s = shapeOf(ShapeKind::Polygon, {});
    s.points = {{-8, -6}, {10, -6}, {-8, 9}};
    return s;
}

// The map from shape units to pixels: `scale` pixels a unit, the origin at `at`, y downwards.
Affine2 pixels(float scale, Vec2 at) { return {scale, 0, 0, -scale, at.x, at.y}; }

const Area kAreas[] = {
    {"circle", shapeOf(ShapeKind::Circle, {}, 9.3f), pixels(1, {24.3f, 23.8f}), kPi * 9.3f * 9.3f},
    {"small_circle", shapeOf(ShapeKind::Circle, {}, 1.2f), pixels(1, {24.5f, 24.5f}), kPi * 1.2f * 1.2f},
    {"turned_box", shapeOf(ShapeKind::Rect, {20, 8}, 0, 30), pixels(1, {24.2f, 24.6f}), 160},
    {"rounded_box", shapeOf(ShapeKind::RoundedRect, {3, 2}, 0.5f), pixels(10, {24, 24}),
     600 - (4 - kPi) * 25},
    {"hairline", shapeOf(ShapeKind::Rect, {0.4f, 30}), pixels(1, {24.3f, 24}), 12},
    {"triangle", triangleShape(), pixels(1, {24.4f, 24.1f}), 18 * 15 / 2.0f},
};

void PrintTo(const Area& a, std::ostream* os) { *os << a.name; }

class SmoothShape : public ::testing::TestWithParam<Area> {};

// A shape's pixels together cover its true area: its ramp gives each edge pixel about the share
// the shape has of it, a hairline included. (A ramp round a curve has a little more outside than
// inside, about a twelfth of a pixel per turn, and a shape a few pixels across lands on few
// centres: hence half a pixel more leeway.)
TEST_P(SmoothShape, CoversItsArea) {
    const Area& a = GetParam();
    Mesh mesh;
    appendShape(mesh, a.shape, a.toPixels, kWhite);
    EXPECT_NEAR(Coverage(mesh).total(), a.pixels, 0.02f * a.pixels + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SmoothShape, ::testing::ValuesIn(kAreas),
                         [](const ::testing::TestParamInfo<Area>& param) {
                             return std::string(param.param.name);
                         });

// An outline inside an opaque fill: the fill's edge blends over the outline with no seam of what
// lies under the shape showing through.
TEST(SmoothShapeOutline, TheFillMeetsItsOutlineWithoutASeam) {
    Shape s = shapeOf(ShapeKind::Rect, {30, 30});
    s.outline = {1, 0, 0, 1};
    s.outlineWidth = 3.3f;
    Mesh mesh;
    appendShape(mesh, s, pixels(1, {24.2f, 24}), kWhite);
    std::vector<std::uint32_t> px(kSize * kSize, 0xFF000000u);
    rasterise(mesh, {px.data(), kSize, kSize, kSize, 0, 0, kSize, kSize});
    // Along a row through the middle, white and red both have full red: no black shows between.
    auto at = [&](int x) { return px[static_cast<std::size_t>(24 * kSize + x)]; };
    for (int x = 10; x < 39; ++x) EXPECT_EQ((at(x) >> 16) & 0xFFu, 255u) << x;
    EXPECT_EQ(at(11), 0xFFFF0000u);  // the outline
    EXPECT_EQ(at(24), 0xFFFFFFFFu);  // the fill
}

}  // namespace
}  // namespace carom

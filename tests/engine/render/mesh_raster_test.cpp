#include "engine/render/mesh_raster.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace carom {
namespace {

constexpr int kSize = 16;

struct Canvas {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSize * kSize, 0xFF000000u);
    PixelCanvas view() { return {pixels.data(), kSize, kSize, kSize, 0, 0, kSize, kSize}; }
    int red(int x, int y) const {
        return static_cast<int>((pixels[static_cast<std::size_t>(y * kSize + x)] >> 16) & 0xFFu);
    }
    int blue(int x, int y) const {
        return static_cast<int>(pixels[static_cast<std::size_t>(y * kSize + x)] & 0xFFu);
    }
};

// The rectangle from `min` to `max` as two triangles, its left corners `left`, its right `right`.
Mesh quad(Vec2 min, Vec2 max, Color left, Color right) {
    Mesh m;
    int a = m.add(min, left), b = m.add({max.x, min.y}, right), c = m.add(max, right),
        d = m.add({min.x, max.y}, left);
    m.triangle(a, b, c);
    m.triangle(a, c, d);
    return m;
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct Span {
    float from, to;
    // The first and last pixel columns whose centres lie inside.
    int first, last;
};

void PrintTo(const Span& c, std::ostream* os) { *os << "a span from " << c.from << " to " << c.to; }

class MeshRasterSpan : public ::testing::TestWithParam<Span> {};

// Corners are kept to a fraction of a pixel, and a pixel is drawn when its centre is inside.
TEST_P(MeshRasterSpan, APixelIsDrawnWhenItsCentreIsInside) {
    const Span& s = GetParam();
    Canvas canvas;
    rasterise(quad({s.from, 2}, {s.to, 6}, kRed, kRed), canvas.view());
    for (int x = 0; x < kSize; ++x) EXPECT_EQ(canvas.red(x, 4), x >= s.first && x <= s.last ? 255 : 0) << x;
}

INSTANTIATE_TEST_SUITE_P(Edges, MeshRasterSpan,
                         ::testing::Values(Span{3.4f, 6.6f, 3, 6}, Span{3.6f, 6.4f, 4, 5},
                                           Span{3.5f, 6.5f, 3, 5}, Span{3.0f, 7.0f, 3, 6},
                                           Span{3.45f, 3.55f, 3, 3}),
                         [](const ::testing::TestParamInfo<Span>& p) {
                             return test::caseNumber(p.param.from) + "_to_" + test::caseNumber(p.param.to);
                         });

// Of two triangles sharing an edge, only one draws a pixel on it: a translucent quad split along
// its diagonal, and two quads side by side with their common edge through pixel centres, are
// one even shade.
TEST(MeshRaster, SharedEdgesAreDrawnOnce) {
    const Color half{1, 0, 0, 0.5f};
    Canvas canvas;
    // Left and top edges through pixel centres draw them; right and bottom ones leave them.
    Mesh m = quad({1.5f, 1.5f}, {7.5f, 13.5f}, half, half);
    Mesh right = quad({7.5f, 1.5f}, {12.5f, 13.5f}, half, half);
    m.vertices.insert(m.vertices.end(), right.vertices.begin(), right.vertices.end());
    for (int i : right.indices) m.indices.push_back(i + 4);
    rasterise(m, canvas.view());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            bool inside = x >= 1 && x <= 11 && y >= 1 && y <= 12;
            EXPECT_EQ(canvas.red(x, y), inside ? 128 : 0) << x << ", " << y;
        }
}

// Colours change evenly from corner to corner, alpha included, sampled at the pixel centres.
TEST(MeshRaster, ColoursAndAlphaBlendAcrossATriangle) {
    Canvas canvas;
    rasterise(quad({0, 0}, {16, 8}, kRed, kBlue), canvas.view());
    EXPECT_EQ(canvas.red(3, 4), 199);  // 3.5 / 16 of the way to blue
    EXPECT_EQ(canvas.blue(3, 4), 56);
    rasterise(quad({0, 8}, {16, 16}, Color{0, 0, 1, 0}, kBlue), canvas.view());
    EXPECT_EQ(canvas.blue(11, 12), 183);  // blue at 11.5 / 16 over black
    EXPECT_EQ(canvas.red(0, 12), 0);
}

TEST(MeshRaster, OnlyTheCutRectangleIsDrawn) {
    Canvas canvas;
    PixelCanvas view = canvas.view();
    view.x0 = 4;
    view.y0 = 5;
    view.x1 = 9;
    view.y1 = 7;
    rasterise(quad({-20, -20}, {40, 40}, kRed, kRed), view);
    int drawn = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            bool inside = x >= 4 && x < 9 && y >= 5 && y < 7;
            EXPECT_EQ(canvas.red(x, y), inside ? 255 : 0) << x << ", " << y;
            drawn += inside;
        }
    EXPECT_EQ(drawn, 10);
}

// A frame is redrawn a part at a time: each part must come out as it does in the whole picture,
// colour ramps included, wherever the part begins along a triangle's rows.
TEST(MeshRaster, APartDrawnAloneIsThatPartOfTheWhole) {
    constexpr int kWide = 600, kRows = 6;
    Mesh m = quad({-7.3f, 0.4f}, {kWide + 3.1f, kRows - 0.2f}, Color{0.9f, 0.1f, 0.3f, 0.8f},
                  Color{0.2f, 0.7f, 1, 0.3f});
    int a = m.add({40.2f, -2}, kRed), b = m.add({kWide - 10.7f, 1.3f}, kBlue),
        c = m.add({120.6f, kRows + 3.0f}, kBlue);
    m.triangle(a, b, c);
    std::vector<std::uint32_t> whole(kWide * kRows, 0xFF000000u);
    rasterise(m, {whole.data(), kWide, kRows, kWide, 0, 0, kWide, kRows});
    for (int x0 = 1; x0 < kWide; x0 += 17) {
        std::vector<std::uint32_t> part(kWide * kRows, 0xFF000000u);
        const int x1 = std::min(x0 + 23, kWide), y0 = x0 % 3;
        rasterise(m, {part.data(), kWide, kRows, kWide, x0, y0, x1, kRows});
        for (int y = y0; y < kRows; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * kWide + x);
                ASSERT_EQ(part[i], whole[i]) << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace carom

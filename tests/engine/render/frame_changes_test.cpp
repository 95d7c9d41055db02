#include "engine/render/frame_changes.h"

#include <gtest/gtest.h>

#include "tests/case_name.h"

#include <algorithm>
#include <string>
#include <vector>

namespace carom {
namespace {

constexpr int kAreaWidth = 400, kAreaHeight = 600;
constexpr PixelArea kWhole{0, 0, kAreaWidth, kAreaHeight};

// A frame of small pieces on a grid, far enough apart not to be joined, over a sky.
std::vector<DrawnPiece> frame() {
    std::vector<DrawnPiece> pieces{{1, kWhole}};
    for (int i = 0; i < 10; ++i) {
        const int x = 20 + (i % 3) * 120, y = 20 + (i / 3) * 140;
        pieces.push_back({static_cast<std::uint64_t>(100 + i), {x, y, x + 30, y + 30}});
    }
    return pieces;
}

bool holds(const std::vector<PixelArea>& areas, const PixelArea& a) {
    return std::any_of(areas.begin(), areas.end(),
                       [&](const PixelArea& b) { return intersection(a, b) == a; });
}

std::int64_t covered(const std::vector<PixelArea>& areas) {
    std::int64_t sum = 0;
    for (const PixelArea& a : areas) sum += a.pixels();
    return sum;
}

struct Change {
    const char* name;
    // Turns a copy of frame() into the next frame.
    void (*change)(std::vector<DrawnPiece>&);
    // Areas the redraw must hold, and the most pixels it may cover.
    std::vector<PixelArea> redrawn;
    std::int64_t most;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class FrameChanges : public ::testing::TestWithParam<Change> {};

TEST_P(FrameChanges, RedrawsWhatChangedCameOrWentAndLittleElse) {
    const Change& c = GetParam();
    std::vector<DrawnPiece> after = frame();
    c.change(after);
    const std::vector<PixelArea> areas = changedAreas(frame(), after, kAreaWidth, kAreaHeight);
    for (const PixelArea& a : c.redrawn) EXPECT_TRUE(holds(areas, a)) << a.x0 << ", " << a.y0;
    EXPECT_LE(covered(areas), c.most);
    for (const PixelArea& a : areas) EXPECT_EQ(intersection(a, kWhole), a);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, FrameChanges,
    ::testing::Values(
        Change{"nothing", [](std::vector<DrawnPiece>&) {}, {}, 0},
        // Moved: drawn differently, at its old place and at its new one (here joined into one).
        Change{"moved",
               [](std::vector<DrawnPiece>& p) {
                   p[5] = {999, {145, 165, 175, 195}};
               },
               {{140, 160, 170, 190}, {145, 165, 175, 195}},
               35 * 35},
        Change{"recoloured", [](std::vector<DrawnPiece>& p) { p[2].key = 999; }, {{140, 20, 170, 50}}, 900},
        Change{"came, amid the others",
               [](std::vector<DrawnPiece>& p) {
                   p.insert(p.begin() + 4, {999, {300, 500, 310, 510}});
               },
               {{300, 500, 310, 510}},
               100},
        Change{"went", [](std::vector<DrawnPiece>& p) { p.erase(p.begin() + 7); }, {{20, 300, 50, 330}}, 900},
        // Two pieces that trade places in the order change what shows where they overlap.
        Change{"swapped in the order",
               [](std::vector<DrawnPiece>& p) { std::swap(p[3], p[8]); },
               {{260, 20, 290, 50}, {140, 300, 170, 330}},
               2 * 900},
        Change{"two far apart",
               [](std::vector<DrawnPiece>& p) {
                   p[1].key = 998;
                   p[10].key = 999;
               },
               {{20, 20, 50, 50}, {20, 440, 50, 470}},
               2 * 900},
        // Past most of the picture, the whole of it.
        Change{"the sky", [](std::vector<DrawnPiece>& p) { p[0].key = 999; }, {kWhole}, kWhole.pixels()},
        Change{"all of them",
               [](std::vector<DrawnPiece>& p) {
                   for (DrawnPiece& piece : p) piece.key += 1000;
               },
               {kWhole},
               kWhole.pixels()}),
    [](const auto& c) { return test::caseName(c.param.name); });

// However many pieces change, a frame is redrawn in a few areas that hold them all.
TEST(FrameChangesMany, FewAreasHoldEveryChange) {
    std::vector<DrawnPiece> before, after;
    for (int i = 0; i < 200; ++i) {
        const int x = (i * 37) % 380, y = (i * 53) % 200;
        before.push_back({static_cast<std::uint64_t>(i), {x, y, x + 4, y + 4}});
        after.push_back({static_cast<std::uint64_t>(i + (i % 3 == 0 ? 1000 : 0)), {x, y, x + 4, y + 4}});
    }
    for (int n : {20, 200}) {
        std::vector<DrawnPiece> b(before.begin(), before.begin() + n), a(after.begin(), after.begin() + n);
        const std::vector<PixelArea> areas = changedAreas(b, a, kAreaWidth, kAreaHeight);
        EXPECT_LE(areas.size(), 6u) << n;
        EXPECT_LT(covered(areas), kWhole.pixels()) << n;
        for (int i = 0; i < n; i += 3)
            EXPECT_TRUE(holds(areas, after[static_cast<std::size_t>(i)].area)) << i;
    }
}

}  // namespace
}  // namespace carom

#include "engine/render/draw_pieces.h"

#include <gtest/gtest.h>

#include "tests/case_name.h"

#include <functional>
#include <string>
#include <vector>

namespace carom {
namespace {

constexpr int kWidth = 200, kHeight = 300;

// Every text covers a box about its anchor, 10 pixels each way.
PixelArea boxAbout(const TextItem& text) {
    const int x = static_cast<int>(text.anchor.x), y = static_cast<int>(text.anchor.y);
    return {x - 10, y - 10, x + 10, y + 10};
}

TextItem text(std::string line) {
    TextItem t;
    t.text = std::move(line);
    t.pixelSize = 12;
    t.color = {1, 1, 1, 1};
    t.anchor = {100, 50};
    return t;
}

// A frame: a triangle, a line of text, then a cut and a triangle under it.
struct Frame {
    Vec2 corner{40, 60};
    Color color{1, 0, 0, 1};
    TextItem line = text("Level 1");
    Vec2 cutMax{150, 250};

    DrawList list() const {
        DrawList l;
        Mesh& m = l.mesh();
        m.triangle(m.add({10, 10}, color), m.add(corner, color), m.add({10, 60}, color));
        l.addText(line);
        l.clip({20, 200}, cutMax);
        Mesh& under = l.mesh();
        under.triangle(under.add({0, 180}, color), under.add({180, 180}, color), under.add({0, 280}, color));
        l.unclip();
        return l;
    }
};

std::vector<DrawnPiece> piecesOf(const Frame& f) { return piecesOf(f.list(), kWidth, kHeight, boxAbout); }

struct Edit {
    const char* name;
    std::function<void(Frame&)> edit;
    // Which of the pieces (triangle, text, cut, cut triangle, uncut) draw otherwise.
    std::vector<bool> changed;
};

void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }

class DrawPieces : public ::testing::TestWithParam<Edit> {};

// A piece's key changes with anything that changes what it draws, and only then.
TEST_P(DrawPieces, KeysChangeWithWhatIsDrawn) {
    const Edit& e = GetParam();
    Frame f;
    const std::vector<DrawnPiece> before = piecesOf(f);
    e.edit(f);
    const std::vector<DrawnPiece> after = piecesOf(f);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].key != before[i].key, e.changed[i]) << "piece " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DrawPieces,
    ::testing::Values(
        Edit{"nothing", [](Frame&) {}, {false, false, false, false, false}},
        Edit{"a corner moves", [](Frame& f) { f.corner.x += 0.01f; }, {true, false, false, false, false}},
        Edit{"recoloured", [](Frame& f) { f.color.a = 0.5f; }, {true, false, false, true, false}},
        Edit{"a text says more", [](Frame& f) { f.line.text += "0"; }, {false, true, false, false, false}},
        Edit{"a text fades", [](Frame& f) { f.line.color.a = 0.9f; }, {false, true, false, false, false}},
        Edit{"a text turns",
             [](Frame& f) { f.line.clockwiseDegrees = 1; },
             {false, true, false, false, false}},
        Edit{"a text's outline",
             [](Frame& f) { f.line.outlinePixels = 1; },
             {false, true, false, false, false}},
        Edit{"the cut grows", [](Frame& f) { f.cutMax.y += 1; }, {false, false, false, true, false}}),
    [](const auto& c) { return test::caseName(c.param.name); });

// A piece covers the pixels about its corners, cut to its cut; a text the area it says it covers.
TEST(DrawPiecesAreas, PiecesCoverTheirPixelsWithinTheirCut) {
    const std::vector<DrawnPiece> pieces = piecesOf(Frame{});
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0].area, (PixelArea{9, 9, 41, 61}));
    EXPECT_EQ(pieces[1].area, (PixelArea{90, 40, 110, 60}));
    EXPECT_TRUE(pieces[2].area.empty());
    EXPECT_EQ(pieces[3].area, (PixelArea{20, 200, 150, 250}));
    EXPECT_TRUE(pieces[4].area.empty());
}

// A corner that is not a number may land anywhere its cut lets it.
TEST(DrawPiecesAreas, ACornerThatIsNotANumberCoversItsWholeCut) {
    DrawList list;
    Mesh& m = list.mesh();
    m.triangle(m.add({10, 10}, {}), m.add({std::nanf(""), 20}, {}), m.add({10, 30}, {}));
    EXPECT_EQ(piecesOf(list, kWidth, kHeight, boxAbout)[0].area, (PixelArea{0, 0, kWidth, kHeight}));
}

TEST(DrawPiecesCut, ACutIsTheWholePixelsItTouchesWithinThePicture) {
    EXPECT_EQ(cutOf({true, {10.5f, -4}, {30.2f, 40}}, kWidth, kHeight), (PixelArea{10, 0, 31, 40}));
    EXPECT_EQ(cutOf({}, kWidth, kHeight), (PixelArea{0, 0, kWidth, kHeight}));
    EXPECT_TRUE(cutOf({true, {300, 10}, {400, 20}}, kWidth, kHeight).empty());
}

}  // namespace
}  // namespace carom

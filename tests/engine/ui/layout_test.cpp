/*
 * Checks how the interface is placed: the scale a canvas gets from the screen size, and the box a
 * rectangle gets from its anchors, pivot, position and size. Tests set the screen size, build
 * widgets with the fixture's helpers and run scene.tick(), whose layout pass writes the
 * transforms. Boxes can be asked for before that tick too, and some tests check that the answer is
 * the same on both sides of it. Screen coordinates run upwards from the bottom-left corner, while
 * canvas units count from the canvas's centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"
#include "tests/case_name.h"

namespace carom::test {
namespace {

struct ScaleCase {
    int width, height;
    // 0 follows the width, 1 the height, and values between blend the two.
    float match;
    float expected;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.width << " x " << c.height << " matched at " << c.match; }

class ScalerMatch : public ::testing::TestWithParam<ScaleCase> {};

// The result is (width / 1080)^(1 - match) × (height / 1920)^match. For 1080 × 2340 at 0.5 the
// ratios are 1 and 1.21875, which gives √1.21875, about 1.104; a plain average would give 1.109.
TEST_P(ScalerMatch, BlendsWidthAndHeightRatiosInLogSpace) {
    const ScaleCase& c = GetParam();
    CanvasScaler scaler;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.scaleFor({static_cast<float>(c.width), static_cast<float>(c.height)}), c.expected,
                1e-5);
}

INSTANTIATE_TEST_SUITE_P(CanvasScaler, ScalerMatch,
                         ::testing::Values(ScaleCase{1080, 1920, 0.5f, 1}, ScaleCase{720, 1280, 0, 2.0f / 3},
                                           ScaleCase{1080, 2340, 0, 1},
                                           ScaleCase{1080, 2340, 1, 2340.0f / 1920},
                                           ScaleCase{1080, 2340, 0.5f, std::sqrt(2340.0f / 1920)},
                                           ScaleCase{1536, 2048, 1, 2048.0f / 1920},
                                           ScaleCase{1536, 2048, 0, 1536.0f / 1080}),
                         [](const ::testing::TestParamInfo<ScaleCase>& p) {
                             // Three cases share the size 1080 × 2340, so the match value has to
                             // be part of the name to keep it unique.
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height) +
                                    "_match_" + test::caseNumber(p.param.match);
                         });

class Layout : public UiFixture {};

TEST_F(Layout, TheCanvasCoversTheScreenAtItsScale) {
    // Both ratios, 720 / 1080 and 1280 / 1920, are 2/3, so the scale is the same whichever side
    // the scaler matches.
    Screen::setSize(720, 1280);
    Canvas& c = *canvas->getComponent<Canvas>();
    // The canvas's own rectangle is in canvas units and is right before any tick; the transform
    // checked below is written by the tick.
    EXPECT_EQ(c.rect(), (UiBox{{-540, -960}, {540, 960}}));
    scene.tick();
    EXPECT_EQ(canvas->transform().position().xy(), Vec2(360, 640));
    EXPECT_FLOAT_EQ(canvas->transform().localScale().x, 2.0f / 3);
}

struct RectCase {
    const char* name;
    // `position` runs from the anchor to the pivot. `size` is added to the span between the
    // anchors, so it is the full size when they coincide and a margin, often negative, when they
    // are apart.
    Vec2 anchorMin, anchorMax, pivot, position, size;
    // The expected box on a 1080 × 1920 screen (y upwards).
    UiBox screen;
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class RectLayout : public Layout, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectLayout, PlacesTheRectangleInItsParent) {
    const RectCase& c = GetParam();
    UiRect& panel = widget("Panel", nullptr, {0, 0}, {600, 400});  // x 240..840, y 760..1160
    UiRect& r = widget("Rect", &panel.entity(), c.position, c.size);
    // Set after the widget is made and before any tick, so the first check shows that screenBox()
    // works from the current fields rather than from a finished layout.
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    EXPECT_EQ(r.screenBox(), c.screen);
    scene.tick();
    EXPECT_EQ(r.screenBox(), c.screen) << "once the layout has written the transform";
}

// The parent covers x 240..840, y 760..1160. Stretched: 600 - 40 by 400 - 20 is 560 × 380 around
// (540, 960), so x 260..820, y 770..1150. Bottom right: the anchor (840, 760) moved by (-10, 10)
// puts the box's own bottom-right corner at (830, 770), and 50 × 50 from there gives x 780..830, y
// 770..820.
INSTANTIATE_TEST_SUITE_P(
    Layout, RectLayout,
    ::testing::Values(
        RectCase{"centred",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {10, 20},
                 {100, 50},
                 {{500, 955}, {600, 1005}}},
        RectCase{"stretched_with_margins",
                 {0, 0},
                 {1, 1},
                 {0.5f, 0.5f},
                 {0, 0},
                 {-40, -20},
                 {{260, 770}, {820, 1150}}},
        RectCase{"top_bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {{240, 1080}, {840, 1160}}},
        RectCase{
            "bottom_right_corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50}, {{780, 770}, {830, 820}}}),
    [](const ::testing::TestParamInfo<RectCase>& p) { return std::string(p.param.name); });

// Whether the layout pass has put the canvas on `e` over the screen (720 × 1280 here).
bool coversTheScreen(const Entity& e) {
    return e.transform().position().xy() == Vec2(360, 640) && e.transform().localScale().x == 2.0f / 3;
}

// Canvases may turn up after the first tick, below entities without a rectangle, or by their
// parent being switched on, and each way must lead to a layout.
TEST_F(Layout, EveryRootCanvasIsLaidOutWhenItComesIntoPlay) {
    Screen::setSize(720, 1280);
    Entity& prop = scene.createEntity("Prop");
    Entity& shelf = scene.createEntity("Shelf", &prop);
    shelf.setActive(false);
    // Ticks once with only the fixture's canvas, so the two made below have to be noticed later.
    scene.tick();
    // Made after the first tick, under entities that are not interface.
    Entity& late = makeCanvas("Late", 0);
    late.setParent(&prop, false);
    Entity& shelved = makeCanvas("Shelved", 0);
    shelved.setParent(&shelf, false);
    scene.tick();
    EXPECT_TRUE(coversTheScreen(*canvas));
    EXPECT_TRUE(coversTheScreen(late));
    EXPECT_FALSE(coversTheScreen(shelved)) << "under an inactive entity";
    // No canvas is made or moved here; activating the parent alone must bring the shelved one in.
    shelf.setActive(true);
    scene.tick();
    EXPECT_TRUE(coversTheScreen(shelved));
}

// Inside another canvas the inner one keeps its anchored position of (100, 50) instead of being
// centred on the screen. The outer scale of 2/3 then puts it at about (426.7, 673.3).
TEST_F(Layout, ACanvasPutInsideAnotherIsLaidOutAsOneOfItsWidgets) {
    Screen::setSize(720, 1280);
    Entity& inner = makeCanvas("Inner", 0);
    UiRect& rect = inner.addComponent<UiRect>();
    rect.anchoredPosition = {100, 50};
    inner.setParent(canvas, false);
    scene.tick();
    EXPECT_EQ(inner.transform().localPosition().xy(), Vec2(100, 50));
    const Vec2 centre = rect.screenBox().center();
    EXPECT_NEAR(centre.x, 360 + 100 * 2.0f / 3, 1e-3);
    EXPECT_NEAR(centre.y, 640 + 50 * 2.0f / 3, 1e-3);
}

TEST_F(Layout, ARemovedCanvasLeavesTheOthersLaidOut) {
    Screen::setSize(720, 1280);
    Entity& gone = makeCanvas("Gone", 1);
    scene.tick();
    scene.destroy(gone);
    scene.tick();
    // A new size after the removal makes the check meaningful: the canvas stood at (360, 640) and
    // reaches (540, 960) only if it is laid out again.
    Screen::setSize(1080, 1920);
    scene.tick();
    EXPECT_EQ(canvas->transform().position().xy(), Vec2(540, 960));
}

// 200 × 100 doubled is 400 × 200, and a quarter turn swaps the sides to 200 × 400. The centre
// stays at 540 because the widget turns about its middle. No tick is needed for the box to follow
// the transform.
TEST_F(Layout, RotationAndScaleComeFromTheTransform) {
    UiRect& r = widget("Turned", nullptr, {0, 0}, {200, 100});
    r.transform().setLocalRotation(90);
    r.transform().setLocalScale({2, 2, 1});
    UiBox box = r.screenBox();
    EXPECT_NEAR(box.size().x, 200, 1e-3);
    EXPECT_NEAR(box.size().y, 400, 1e-3);
    EXPECT_NEAR(box.center().x, 540, 1e-3);
}

}  // namespace
}  // namespace carom::test

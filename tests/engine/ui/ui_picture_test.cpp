/*
 * Draws small UI scenes into a 270 × 480 offscreen picture and checks single pixels or the share
 * of lit ones, for image fills, group alpha, the pressed look, sprites, scroll clipping and text
 * alignment. Each test builds its widgets in canvas units, calls render(), then reads the picture.
 * The readers look at what was last rendered, so a change to the scene shows only after another
 * render(). Canvas point (x, y) lands on pixel (135 + x/4, 240 - y/4).
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/offscreen_target.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/ui/ui_fixture.h"

namespace carom::test {
namespace {

// A 270 × 480 screen: the canvas is scaled by 1/4, so a 400-unit widget is 100 pixels across.
// With no camera the world is black, and white widgets stand out.
class UiPicture : public UiFixture {
protected:
    void SetUp() override {
        // The base sets the screen to 1080 × 1920 while making the canvas, so the small size has
        // to come after it or it would be overwritten.
        UiFixture::SetUp();
        Screen::setSize(270, 480);
    }

    const Picture& render() {
        target.render(scene);
        return target.picture();
    }

    // The share of the pixels of a box (pixel coordinates, rows downwards) brighter than half.
    double litShare(int x0, int y0, int x1, int y1) const {
        // The box leaves out x1 and y1, so (85, 190, 185, 290) covers exactly 100 × 100 pixels. It
        // must not be empty, since its area is the divisor.
        const Picture& p = target.picture();
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) lit += p.color(x, y).r > 0.5f;
        return static_cast<double>(lit) / ((x1 - x0) * (y1 - y0));
    }
    bool lit(int x, int y) const { return target.picture().color(x, y).r > 0.5f; }

    // Declared before target, whose initialiser reads assets.dir(): members are built in the order
    // they are declared.
    TempAssets assets;
    OffscreenTarget target{270, 480, AssetRoot(assets.dir())};
};

// A 400-unit white square at the centre: pixels 85..185 across, 190..290 down.
struct FillCase {
    const char* name;
    ImageFill method;
    // Where the fill starts. In the cases below, 0 is left and 1 right for Horizontal, 0 bottom
    // and 1 top for Vertical, 0 bottom and 2 top for Radial360.
    int origin;
    bool clockwise;
    float amount;
    // A pixel that must be lit and one that must stay dark.
    int litX, litY, darkX, darkY;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ImageFillPicture : public UiPicture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillPicture, DrawsTheRightShareOfTheImage) {
    ASSERT_TRUE(target.ok());
    const FillCase& c = GetParam();
    Image& image = widget("Fill", nullptr, {0, 0}, {400, 400}).entity().addComponent<Image>();
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    render();
    // Of 10000 pixels the tolerance is 120, so one row or column of 100 may fall either way at the
    // fill's edge, but not two.
    EXPECT_NEAR(litShare(85, 190, 185, 290), c.amount, 0.012);
    // The empty case has no pixel to light and says so with -1.
    if (c.litX >= 0) {
        EXPECT_TRUE(lit(c.litX, c.litY));
    }
    EXPECT_FALSE(lit(c.darkX, c.darkY));
    EXPECT_FALSE(lit(80, 240));
}

// left_quarter lights the 25 columns from 85, so 90 is lit and 120 dark. clock_quarter starts at
// the top and sweeps the upper right quarter. anticlockwise_three_quarters starts at the bottom
// and leaves just the lower left dark.
INSTANTIATE_TEST_SUITE_P(
    UiPicture, ImageFillPicture,
    ::testing::Values(FillCase{"left_quarter", ImageFill::Horizontal, 0, true, 0.25f, 90, 240, 120, 240},
                      FillCase{"from_the_right", ImageFill::Horizontal, 1, true, 0.5f, 180, 240, 100, 240},
                      FillCase{"top_sixty", ImageFill::Vertical, 1, true, 0.6f, 135, 195, 135, 285},
                      FillCase{"bottom_tenth", ImageFill::Vertical, 0, true, 0.1f, 135, 287, 135, 270},
                      FillCase{"clock_quarter", ImageFill::Radial360, 2, true, 0.25f, 170, 200, 100, 200},
                      FillCase{"anticlockwise_three_quarters", ImageFill::Radial360, 0, false, 0.75f, 100,
                               200, 100, 280},
                      FillCase{"full", ImageFill::Radial360, 0, true, 1, 100, 280, 84, 240},
                      FillCase{"empty", ImageFill::Horizontal, 0, true, 0, -1, -1, 90, 240}),
    [](const ::testing::TestParamInfo<FillCase>& p) { return std::string(p.param.name); });

// The faded square is centred on pixel (85, 240) and the button on (185, 240), 50 pixels wide with
// its left edge at column 160. White on black makes the red channel equal to the alpha or the
// tint.
TEST_F(UiPicture, CanvasGroupAlphaAndThePressedLookTintTheBranch) {
    Entity& faded = widget("Faded", nullptr, {-200, 0}, {200, 200}).entity();
    faded.addComponent<CanvasGroup>().alpha = 0.5f;
    filler("Inside", &faded).entity().addComponent<Image>();
    int clicks = 0;
    Button& b = button("Pressed", nullptr, {200, 0}, {200, 200}, clicks);
    press({200, 0});
    ASSERT_TRUE(b.pressedLook());
    const Picture& p = render();
    EXPECT_NEAR(p.color(85, 240).r, 0.5f, 0.01f);
    EXPECT_NEAR(p.color(185, 240).r, b.pressedTint.r, 0.01f);
    // Pressed, the button is drawn a little smaller: its edge pixel column is dark now.
    EXPECT_FALSE(lit(161, 240));
    release({200, 0});
    render();
    EXPECT_TRUE(lit(161, 240));
}

// Offsets of ±400 units put the centres on rows 140 and 340. Column 175 tells the two apart: the
// dot that keeps its shape is bound by the 50-pixel height and ends at column 160.
TEST_F(UiPicture, SpritesFillTheirRectangleStretchedOrInProportion) {
    assets.write("Sprites/dot.json", R"({"shapes": [{"type": "circle", "radius": 1, "fill": "#FFFFFF"}]})");
    Image& stretched = widget("Stretched", nullptr, {0, 400}, {400, 200}).entity().addComponent<Image>();
    stretched.sprite.path = "Sprites/dot";
    Image& kept = widget("Kept", nullptr, {0, -400}, {400, 200}).entity().addComponent<Image>();
    kept.sprite.path = "Sprites/dot";
    kept.preserveAspect = true;
    render();
    // Each is 100 × 50 pixels; the stretched dot reaches 40 pixels out, the kept one only 25.
    EXPECT_TRUE(lit(135, 140));
    EXPECT_TRUE(lit(175, 140));
    EXPECT_TRUE(lit(135, 340));
    EXPECT_FALSE(lit(175, 340));
}

TEST_F(UiPicture, ScrollViewCutsItsContentToTheViewport) {
    Entity& view = widget("List", nullptr, {0, 0}, {400, 400}).entity();
    ScrollView& scroll = view.addComponent<ScrollView>();
    // The content is 300 pixels tall in a 100-pixel viewport, so uncut it would light rows
    // outside.
    UiRect& content = widget("Content", &view, {0, 0}, {400, 1200});
    scroll.content = content.entity().handle();
    content.entity().addComponent<Image>();
    Text& label = widget("Label", &content.entity(), {0, 200}, {400, 200}).entity().addComponent<Text>();
    label.text = "MMMM";
    label.font = TextFont::Bold;
    label.fontSize = 300;
    // Red keeps the red channel full: glyphs over the white content still count as lit, and any
    // that escape show against the black.
    label.color = {1, 0, 0, 1};
    render();
    EXPECT_EQ(litShare(85, 190, 185, 290), 1.0);
    EXPECT_EQ(litShare(85, 150, 185, 189), 0.0);
    EXPECT_EQ(litShare(85, 291, 185, 330), 0.0);
    // The oversized text is cut at the viewport's sides too.
    int red = 0;
    // These columns lie left of the viewport, and the threshold is lower than in lit() so that
    // fainter glyph edges count too.
    for (int x = 0; x < 84; ++x) red += target.picture().color(x, 190).r > 0.3f;
    EXPECT_EQ(red, 0);
}

TEST_F(UiPicture, TextStandsWhereItIsAligned) {
    // Three labels across the whole width, one above the other (pixel rows 115, 240 and 365).
    const std::pair<TextAlign, float> rows[] = {
        {TextAlign::Left, 500}, {TextAlign::Center, 0}, {TextAlign::Right, -500}};
    for (const auto& [align, y] : rows) {
        Text& t = widget("Label", nullptr, {0, y}, {1000, 200}).entity().addComponent<Text>();
        t.text = "Carom";
        t.font = TextFont::Bold;
        t.fontSize = 120;
        t.align = align;
    }
    const Picture& p = render();
    // The mean column of the bright pixels in the 30 rows around `row`. The count check matters
    // most for the left label: without ink the result is 0, which would pass as less than 90.
    auto inkCentre = [&](int row) {
        double sum = 0;
        int count = 0;
        for (int y = row - 15; y < row + 15; ++y)
            for (int x = 0; x < 270; ++x)
                if (p.color(x, y).r > 0.5f) sum += x, ++count;
        EXPECT_GT(count, 200);
        return count ? sum / count : 0;
    };
    EXPECT_LT(inkCentre(115), 90);
    EXPECT_NEAR(inkCentre(240), 135, 8);
    EXPECT_GT(inkCentre(365), 180);
}

}  // namespace
}  // namespace carom::test

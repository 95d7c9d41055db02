/*
 * Draws small scenes into an offscreen picture and checks the colours at chosen points against
 * values worked out by hand. A test adds renderers to the fixture's scene, renders, then looks up
 * pixels by world point or by column and row. Expected colours come from the fill, from the sky
 * gradient at that row, or from a mix of the two, and are compared with a tolerance of a few
 * colour levels. The last tests do without the fixture and cover an unwritable screenshot path and
 * a scene with no camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace carom {
namespace {

// 180 × 320 pixels through a camera of size 8 at the origin: 20 pixels per unit, the world point
// (0, 0) at pixel (90, 160).
constexpr int kWidth = 180, kHeight = 320;
constexpr float kPixelsPerUnit = 20;

constexpr Color kRed{0.8f, 0.2f, 0.1f, 1};
constexpr Color kBlue{0.1f, 0.3f, 0.9f, 1};
constexpr Color kDark{0.1f, 0.1f, 0.1f, 1};

// The largest difference in any one channel, alpha included, so a large error in one channel is
// not averaged away. A limit of 1.5f / 255 allows for rounding to whole colour levels.
float gap(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The sky at the centre of pixel row y.
Color skyAt(int y) {
    // Holds only while the sky spans the full picture height, so not once a test sets a shown
    // area. Row 160 gives 160.5 / 320, just past the middle of the gradient.
    return mix(Camera::kSkyTop, Camera::kSkyBottom,
               (static_cast<float>(y) + 0.5f) / static_cast<float>(kHeight));
}

Shape box(Vec2 size, Color fill) {
    Shape s;
    s.size = size;
    s.fill = fill;
    return s;
}

// Gives each test its own scene, with a camera left at its defaults, and its own target of
// matching size.
class RenderPicture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::setSize(kWidth, kHeight);
        Entity& cam = scene.createEntity("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
    }

    // Call order counts: of sprites with equal sorting order, the one made later is drawn on top.
    SpriteRenderer& sprite(const std::string& name, Vec2 at, Shape shape, int order = 0) {
        Entity& e = scene.createEntity(name);
        e.transform().setLocalPosition({at, 0});
        auto& r = e.addComponent<SpriteRenderer>();
        r.shapes.push_back(std::move(shape));
        r.sortingOrder = order;
        return r;
    }

    const Picture& render() {
        target.render(scene);
        return target.picture();
    }

    // The colour of the pixel holding a world point.
    Color at(Vec2 world) {
        // World y points up and pixel rows run down, hence the minus for y. The point (-2, 4)
        // lands on column 90 - 40 = 50 and row 160 - 80 = 80. Reads the last rendered frame, so
        // render() must come first.
        int x = static_cast<int>(std::floor(static_cast<float>(kWidth) / 2 + world.x * kPixelsPerUnit));
        int y = static_cast<int>(std::floor(static_cast<float>(kHeight) / 2 - world.y * kPixelsPerUnit));
        return target.picture().color(x, y);
    }

    Scene scene;
    OffscreenTarget target{kWidth, kHeight, AssetRoot(Assets::defaultRoot())};
};

TEST_F(RenderPicture, ShapesSitWhereTheCameraSaysWithSmoothEdges) {
    ASSERT_TRUE(target.ok());
    // The box's right edge falls in the middle of pixel column 110.
    sprite("box", {0.025f, 0}, box({2, 2}, kRed));
    const Picture& p = render();
    ASSERT_EQ(p.width, kWidth);
    ASSERT_EQ(p.height, kHeight);
    EXPECT_LT(gap(at({0, 0}), kRed), 1.5f / 255);
    EXPECT_LT(gap(p.color(5, 300), skyAt(300)), 1.5f / 255);
    EXPECT_LT(gap(p.color(90, 2), skyAt(2)), 1.5f / 255);
    // Half of pixel (110, 160) is box: its colour is halfway between the box and the sky.
    Color edge = p.color(110, 160), sky = skyAt(160);
    // Works out the box's share of the pixel from red alone. The last check then requires the
    // other channels to show the same share, which a wrongly blended edge would not.
    float t = (edge.r - sky.r) / (kRed.r - sky.r);
    EXPECT_GT(t, 0.35f);
    EXPECT_LT(t, 0.65f);
    EXPECT_LT(gap(edge, mix(sky, kRed, t)), 3.0f / 255);
}

TEST_F(RenderPicture, SortingOrderThenCreationDecidesWhatIsOnTop) {
    // Blue is created first here, so creation order alone would put red on top; only the sorting
    // order makes blue win. The pair at x = 2 ties on order 1, and the later one wins.
    sprite("high", {-2, 0}, box({1, 1}, kBlue), 5);
    sprite("low", {-2, 0}, box({1, 1}, kRed), 0);
    sprite("first", {2, 0}, box({1, 1}, kRed), 1);
    sprite("second", {2, 0}, box({1, 1}, kBlue), 1);
    render();
    EXPECT_LT(gap(at({-2, 0}), kBlue), 1.5f / 255);
    EXPECT_LT(gap(at({2, 0}), kBlue), 1.5f / 255);
}

TEST_F(RenderPicture, TintMultipliesAndAlphaBlends) {
    // White times the tint is the tint itself, so the result must be exactly kBlue.
    sprite("tinted", {-2, 0}, box({1, 1}, {1, 1, 1, 1})).color = kBlue;
    sprite("faded", {2, 0}, box({1, 1}, kRed)).color = {1, 1, 1, 0.5f};
    render();
    EXPECT_LT(gap(at({-2, 0}), kBlue), 1.5f / 255);
    EXPECT_LT(gap(at({2, 0}), mix(skyAt(160), kRed, 0.5f)), 2.5f / 255);
}

TEST_F(RenderPicture, OutlineLiesInsideTheEdge) {
    Shape s = box({2, 2}, kRed);
    s.kind = ShapeKind::RoundedRect;
    s.radius = 0.3f;
    s.outline = kDark;
    // Measured inward from the edge at x = 1, the outline covers 0.75 to 1. The probe at 0.87
    // falls near its middle, and the one at 1.1 would be dark if the outline grew outward.
    s.outlineWidth = 0.25f;
    sprite("outlined", {0, 0}, s);
    render();
    EXPECT_LT(gap(at({0, 0}), kRed), 1.5f / 255);
    EXPECT_LT(gap(at({0.87f, 0}), kDark), 1.5f / 255);
    EXPECT_LT(gap(at({1.1f, 0}), skyAt(160)), 1.5f / 255);
    // The rounded corner leaves the very corner of the square to the sky.
    EXPECT_LT(gap(at({0.97f, 0.97f}), skyAt(141)), 1.5f / 255);
}

TEST_F(RenderPicture, MirroredScaleFlipsTheDrawing) {
    Shape nose = box({0.5f, 0.5f}, kRed);
    // Off to one side of the entity's origin, so that mirroring about the origin moves the box
    // from 1.5 to -1.5 and shows in the picture.
    nose.center = {1.5f, 0};
    SpriteRenderer& r = sprite("figure", {0, 0}, nose);
    r.transform().setLocalScale({-1, 1, 1});
    render();
    EXPECT_LT(gap(at({-1.5f, 0}), kRed), 1.5f / 255);
    EXPECT_LT(gap(at({1.5f, 0}), skyAt(160)), 1.5f / 255);
}

TEST_F(RenderPicture, ShapeKindsCoverTheirArea) {
    Shape circle;
    circle.kind = ShapeKind::Circle;
    circle.radius = 1;
    circle.fill = kBlue;
    sprite("circle", {-2, 4}, circle);
    Shape capsule = box({0.6f, 2}, kRed);
    capsule.kind = ShapeKind::Capsule;
    sprite("capsule", {2, 4}, capsule);
    Shape notch;
    notch.kind = ShapeKind::Polygon;
    notch.points = {{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}};  // concave: a V cut from the top
    notch.fill = kDark;
    sprite("notch", {0, -4}, notch);
    render();
    EXPECT_LT(gap(at({-2, 4}), kBlue), 1.5f / 255);
    // The offset from the centre is 0.8 both ways, a distance of about 1.13 against a radius of 1.
    EXPECT_LT(gap(at({-2.8f, 4.8f}), skyAt(64)), 1.5f / 255);  // outside the circle, inside its square
    EXPECT_LT(gap(at({2, 4.6f}), kRed), 1.5f / 255);
    // The upper end is a half circle of radius 0.3 around (2, 4.7), and this point lies about 0.38
    // from there.
    EXPECT_LT(gap(at({2.28f, 4.95f}), skyAt(61)), 1.5f / 255);  // cut off by the round end
    EXPECT_LT(gap(at({0, -4.5f}), kDark), 1.5f / 255);
    // In the polygon's own coordinates this is (0, 0.7), above the V's tip at (0, 0). The next
    // probe, (-0.8, 0.7), is just under the V's edge, which is at height 0.8 there.
    EXPECT_LT(gap(at({0, -3.3f}), skyAt(226)), 1.5f / 255);  // inside the notch
    EXPECT_LT(gap(at({-0.8f, -3.3f}), kDark), 1.5f / 255);
}

TEST_F(RenderPicture, LineFollowsWorldPointsWithItsWidth) {
    Entity& e = scene.createEntity("sight");
    e.transform().setLocalPosition({3, 3, 0});  // the points are world points: this moves nothing
    auto& line = e.addComponent<LineRenderer>();
    line.positions = {{-3, -3, 0}, {0, -3, 0}, {0, 0, 0}};
    line.width = 0.5f;
    line.color = kRed;
    render();
    EXPECT_LT(gap(at({-2, -3}), kRed), 1.5f / 255);
    // The lower stretch reaches 0.25 to either side of y = -3, so its top edge is at -2.75 and
    // this point is 3 pixels above it.
    EXPECT_LT(gap(at({-2, -2.6f}), skyAt(212)), 1.5f / 255);
    EXPECT_LT(gap(at({0, -1}), kRed), 1.5f / 255);
    // Beyond the ends of both stretches, at x = 0 and y = -3. A bevelled or rounded join would not
    // reach it either: it is about 0.28 from the corner point, more than the half width of 0.25.
    EXPECT_LT(gap(at({0.2f, -3.2f}), kRed), 1.5f / 255);  // the mitred corner is filled
}

TEST_F(RenderPicture, TextIsDrawnAroundItsAnchor) {
    Entity& e = scene.createEntity("title");
    e.transform().setLocalPosition({0, 4, 0});
    auto& text = e.addComponent<TextRenderer>();
    text.text = "Carom";
    text.font = TextFont::Bold;
    text.fontSize = 1.5f;
    text.color = kDark;
    render();
    const Picture& p = target.picture();
    // Counts nearly dark pixels in a window centred on the anchor's pixel, (90, 80), rather than
    // testing single ones, so the check does not hang on exact glyph shapes.
    int inked = 0;
    for (int y = 60; y < 100; ++y)
        for (int x = 40; x < 140; ++x) inked += gap(p.color(x, y), kDark) < 0.1f;
    EXPECT_GT(inked, 200);
    // Two units below the anchor the whole row must be bare sky, which catches text placed too low
    // or drawn too large.
    for (int x = 0; x < kWidth; ++x) EXPECT_LT(gap(p.color(x, 120), skyAt(120)), 1.5f / 255);
}

TEST_F(RenderPicture, InactiveAndDisabledRenderersAreNotDrawn) {
    // Two separate switches: this one turns off the entity, the next only the renderer component.
    sprite("off", {-2, 0}, box({1, 1}, kRed)).entity().setActive(false);
    sprite("disabled", {2, 0}, box({1, 1}, kRed)).setEnabled(false);
    render();
    EXPECT_LT(gap(at({-2, 0}), skyAt(160)), 1.5f / 255);
    EXPECT_LT(gap(at({2, 0}), skyAt(160)), 1.5f / 255);
}

TEST_F(RenderPicture, ScreenshotIsAPngFile) {
    sprite("box", {0, 0}, box({2, 2}, kRed));
    render();
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "render_picture.png";
    ASSERT_TRUE(savePng(target.picture(), file.string()));
    std::ifstream in(file, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    // A PNG file starts with a non-text byte followed by these three letters. Only this signature
    // is checked, not the image data.
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
}

TEST_F(RenderPicture, AShownAreaCutsTheWorldAndLeavesBarsOfTheBackgroundColour) {
    Camera& camera = *Camera::main(scene);
    camera.shownArea = {4, 6};  // x -2 … 2, y -3 … 3: pixels 50 … 130 across, 100 … 220 down
    camera.backgroundColor = kDark;
    // Reaches 10 units each way, past every side of the picture, so the bars stay dark only if the
    // world is really cut.
    SpriteRenderer& everywhere = sprite("everywhere", {0, 0}, box({20, 20}, kRed));
    const Picture& p = render();
    EXPECT_LT(gap(at({0, 0}), kRed), 1.5f / 255);
    EXPECT_LT(gap(at({1.9f, 2.9f}), kRed), 1.5f / 255);
    EXPECT_LT(gap(at({-1.9f, -2.9f}), kRed), 1.5f / 255);
    // Each point is 0.1 units, or 2 pixels, outside one side of the shown area, while the probes
    // above are as far inside.
    for (Vec2 beside : {Vec2{-2.1f, 0}, Vec2{2.1f, 0}, Vec2{0, 3.1f}, Vec2{0, -3.1f}})
        EXPECT_LT(gap(at(beside), kDark), 1.5f / 255) << beside.x << ", " << beside.y;
    EXPECT_LT(gap(p.color(0, 0), kDark), 1.5f / 255);
    // The sky spans the shown area, from its top edge to its bottom edge.
    everywhere.entity().setActive(false);
    render();
    // Rows 100 and 219 are the first and last of the shown area. Their centres lie half a row from
    // the gradient's ends, hence the slightly wider tolerance. `p` is expected to show the second
    // frame by now.
    EXPECT_LT(gap(p.color(90, 100), Camera::kSkyTop), 2.0f / 255);
    EXPECT_LT(gap(p.color(90, 219), Camera::kSkyBottom), 2.0f / 255);
}

TEST(RenderPictureFailures, ScreenshotToAnUnwritablePathSaysSo) {
    // A valid picture of a single pixel, so that the path is the only reason for the save to fail.
    Picture p;
    p.width = p.height = 1;
    p.argb = {0xFF000000u};
    LogCapture log;
    EXPECT_FALSE(savePng(p, "/no/such/dir/shot.png"));
    ASSERT_EQ(log.lines().size(), 1u);
    // Compares just the start of the line, since the reason after the colon may differ between
    // systems.
    EXPECT_EQ(log.lines()[0].rfind("cannot write screenshot /no/such/dir/shot.png: ", 0), 0u);
}

TEST(RenderPictureFailures, NoCameraGivesABlackFrame) {
    Screen::setSize(kWidth, kHeight);
    // Built here instead of using the fixture, whose SetUp would add a camera.
    Scene scene;
    OffscreenTarget target{kWidth, kHeight, AssetRoot(Assets::defaultRoot())};
    target.render(scene);
    EXPECT_EQ(target.picture().pixel(90, 160), 0xFF000000u);
}

}  // namespace
}  // namespace carom

/*
 * Checks how sprites come in from JSON and how polygons are cut into triangles. The first two
 * tests hand parsed text straight to the readers; the next two write files into a temporary folder
 * and go through the sprite library or the scene templates, comparing what is loaded and what is
 * logged. The last test needs no files: it adds up the areas of the triangles and compares the sum
 * with the area of the polygon they came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/field_error.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/render_registry.h"
#include "engine/render/sprite_json.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/triangulate.h"

namespace carom {
namespace {

// The folder is emptied first, since the temporary directory outlives a run and old files would
// change what a test finds. The two subfolders are made here because an ofstream creates no
// folders: write() into a missing one would fail without a word.
std::filesystem::path freshDir(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Sprites");
    std::filesystem::create_directories(dir / "Scenes");
    return dir;
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read by the next one.
void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(SpriteData, ShapesReadWithTheirDefaults) {
    Sprite s = readSprite(nlohmann::json::parse(R"({"shapes": [
        {"type": "roundedRect", "size": [1, 0.5], "fill": "#C98A4B", "outline": "#7A4E24", "outlineWidth": 0.05},
        {"type": "circle", "center": [0, 1], "fill": [1, 0, 0]},
        {"type": "polygon", "points": [[0, 0], [1, 0], [0, 1]], "rotation": 30}]})"));
    ASSERT_EQ(s.shapes.size(), 3u);
    EXPECT_EQ(s.shapes[0].kind, ShapeKind::RoundedRect);
    // The JSON gives no radius here, so this is the default for a rounded rectangle; the circle
    // below, also without one, gets 0.5.
    EXPECT_FLOAT_EQ(s.shapes[0].radius, 0.1f);
    // Each pair of hex digits is one channel out of 255: C9 is 201, about 0.79. Six digits carry
    // no alpha, so it comes out as 1.
    EXPECT_EQ(s.shapes[0].fill, (Color{0xC9 / 255.0f, 0x8A / 255.0f, 0x4B / 255.0f, 1}));
    EXPECT_FLOAT_EQ(s.shapes[0].outlineWidth, 0.05f);
    EXPECT_FLOAT_EQ(s.shapes[1].radius, 0.5f);
    EXPECT_EQ(s.shapes[1].center, (Vec2{0, 1}));
    EXPECT_EQ(s.shapes[2].points.size(), 3u);
    EXPECT_FLOAT_EQ(s.shapes[2].rotation, 30);
}

TEST(SpriteData, BrokenShapesSayWhichAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"size": [1, 1]}])", "shape 0: missing \"type\""},
        {R"([{"type": "star"}])",
         "shape 0: field \"type\": expected one of \"rect\", \"roundedRect\", \"circle\", \"capsule\", "
         "\"polygon\", got "
         "\"star\""},
        {R"([{"type": "rect"}, {"type": "circle", "radius": "big"}])",
         "shape 1: field \"radius\": expected a number, got string"},
        {R"([{"type": "polygon", "points": [[0, 0], [1, 0]]}])",
         "shape 0: field \"points\": a polygon needs at least 3 points"},
        {R"([{"type": "rect", "size": [1, 0]}])", "shape 0: field \"size\": both sides must be above 0"},
        {R"([{"type": "rect", "colour": "#FFFFFF"}])", "shape 0: unknown field \"colour\""},
        {R"([{"type": "rect", "outlineWidth": -1}])",
         "shape 0: field \"outlineWidth\": must not be negative"},
        {R"({"type": "rect"})", "expected a list of shapes, got object"},
    };
    // Each text must throw a FieldError with exactly this message. Shapes are counted from 0, so a
    // fault in the second one is reported as "shape 1". ADD_FAILURE and EXPECT_EQ do not stop the
    // test, so one wrong case does not hide those after it.
    for (const auto& [text, message] : cases) {
        try {
            readShapes(nlohmann::json::parse(text));
            ADD_FAILURE() << "accepted: " << text;
        } catch (const FieldError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(SpriteData, TheLibraryReportsEachBadFileOnceByName) {
    std::filesystem::path dir = freshDir("sprite_library");
    write(dir / "Sprites/box.json", R"({"shapes": [{"type": "rect", "fill": "#C98A4B"}]})");
    write(dir / "Sprites/broken.json", R"({"shapes": [{"type": "circle", "radius": 0}]})");
    write(dir / "Sprites/cut.json", R"({"shapes": [)");
    // A number no double holds must not end the game either.
    write(dir / "Sprites/huge.json", R"({"shapes": [{"type": "circle", "radius": 1e400}]})");
    SpriteLibrary library{AssetRoot(dir)};
    LogCapture log;
    ASSERT_NE(library.find("Sprites/box"), nullptr);
    EXPECT_EQ(library.find("Sprites/box")->shapes.size(), 1u);
    // Two rounds make ten failed lookups but may leave five lines: the second round must return
    // null again without reporting anything.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(library.find("Sprites/broken"), nullptr);
        EXPECT_EQ(library.find("Sprites/cut"), nullptr);
        EXPECT_EQ(library.find("Sprites/huge"), nullptr);
        EXPECT_EQ(library.find("Sprites/gone"), nullptr);
        EXPECT_EQ(library.find("../secret"), nullptr);
    }
    ASSERT_EQ(log.lines().size(), 5u);
    EXPECT_EQ(log.lines()[0], "Sprites/broken.json: shape 0: field \"radius\": must be above 0");
    // Just the start is compared, as the rest is the JSON parser's own description of the error.
    EXPECT_EQ(log.lines()[1].rfind("Sprites/cut.json: malformed JSON: ", 0), 0u);
    EXPECT_EQ(log.lines()[2], "Sprites/huge.json: malformed JSON: number overflow parsing '1e400'");
    EXPECT_EQ(log.lines()[3], "Sprites/gone.json: sprite not found");
    EXPECT_EQ(log.lines()[4], "asset path \"../secret\" refused: \"..\" segment");
    EXPECT_EQ(log.errors(), log.lines()) << "a quiet run shows them too";
}

TEST(SpriteData, TemplatesSetRendererFieldsAndRejectBadShapes) {
    std::filesystem::path dir = freshDir("sprite_templates");
    write(dir / "Sprites/box.json", R"({"shapes": [{"type": "rect"}]})");
    write(dir / "Scenes/Good.json", R"({"name": "Good", "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/box", "color": "#FF000080", "sortingOrder": 3,
         "shapes": [{"type": "circle", "radius": 0.25}]}]})");
    write(dir / "Scenes/Bad.json", R"({"name": "Bad", "components": [
        {"type": "SpriteRenderer", "shapes": [{"type": "circle", "radius": -2}]}]})");
    ComponentRegistry registry;
    registerRenderComponents(registry);
    Assets assets(dir, registry);
    Scene scene;
    Entity* good = assets.instantiate(scene, "Scenes/Good");
    ASSERT_NE(good, nullptr);
    auto* r = good->getComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sprite.path, "Sprites/box");
    EXPECT_EQ(r->sortingOrder, 3);
    // The last pair of "#FF000080" is the alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence
    // the tolerance.
    EXPECT_NEAR(r->color.a, 0.5f, 0.01f);
    ASSERT_EQ(r->shapes.size(), 1u);
    EXPECT_EQ(r->shapes[0].kind, ShapeKind::Circle);
    // The capture starts after the good scene is loaded, so the single line expected below belongs
    // to the bad one.
    LogCapture log;
    // One bad shape refuses the whole entity: the result is null, and the log line names both the
    // scene file and the field.
    EXPECT_EQ(assets.instantiate(scene, "Scenes/Bad"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Scenes/Bad.json"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("shape 0: field \"radius\": must be above 0"), std::string::npos)
        << log.lines()[0];
}

// Sums the areas of triangles given as index triples into `pts`. The cross product of two sides is
// twice the signed area, positive when the corners turn the same way as a polygon whose
// signedArea2 is positive.
float areaOf(const std::vector<Vec2>& pts, const std::vector<int>& triangles) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vec2 a = pts[static_cast<std::size_t>(triangles[i])],
             b = pts[static_cast<std::size_t>(triangles[i + 1])],
             c = pts[static_cast<std::size_t>(triangles[i + 2])];
        float twice = cross(b - a, c - a);
        // A turned-over triangle would subtract its area and could cancel an overlap in the sum,
        // so it is an error by itself. Zero passes: a flat triangle covers nothing.
        EXPECT_GE(twice, 0) << "a triangle is turned over";
        sum += twice / 2;
    }
    return sum;
}

// An overlap would raise the sum and a gap would lower it. The notch is a 4 by 4 square less a
// triangle of base 4 and height 3, so 16 - 6 = 10; the C is 9 - 2 = 7; the last is a plain 2 by 2
// square, 4, with an extra corner in line with its neighbours.
TEST(SpriteData, ConcavePolygonsAreCoveredExactlyOnce) {
    const std::vector<std::vector<Vec2>> polygons = {
        {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},                          // a notch
        {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}},  // a C
        {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}},                          // a point on an edge
    };
    for (const auto& p : polygons) EXPECT_NEAR(areaOf(p, triangulate(p)), signedArea2(p) / 2, 1e-4f);
}

}  // namespace
}  // namespace carom

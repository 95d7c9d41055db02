/*
 * Renders one scene through two offscreen targets after each of a run of edits and requires the
 * two pictures to be identical. One target keeps its earlier frame and redraws only the areas it
 * finds changed, while the other is told to redraw everything before each render. The edits pile
 * up on the same scene, so an area the first target fails to refresh can also show in later
 * frames. For edits marked as small, the changed areas must also add up to less than half the
 * picture, since redrawing everything each time would pass the pixel comparison too.
 */
#include "engine/render/frame_drawer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace carom {
namespace {

// A picture wider than the camera's 9:16 area, so the world is cut to it between two bars.
constexpr int kFrameWidth = 240, kFrameHeight = 320;

Shape shape(ShapeKind kind, Vec2 size, Color fill) {
    Shape s;
    s.kind = kind;
    s.size = size;
    s.radius = 0.4f;
    s.fill = fill;
    s.outline = {0.1f, 0.1f, 0.1f, 1};
    s.outlineWidth = 0.1f;
    return s;
}

// A small world of sprites, a line and texts (one of them turned), drawn by two targets: one
// that redraws only what changed, one that draws every frame whole.
class FrameDrawerChanges : public ::testing::Test {
public:
    // At 16 units for 320 rows a unit is 20 pixels, so the 9 units across take 180 of the 240
    // columns and leave a bar of 30 on each side.
    void SetUp() override {
        Screen::setSize(kFrameWidth, kFrameHeight);
        Entity& cam = scene.createEntity("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>().shownArea = {9, 16};
        box = &sprite("box", {-2, 3}, shape(ShapeKind::RoundedRect, {2, 1.5f}, {0.8f, 0.2f, 0.1f, 1}));
        ball = &sprite("ball", {1.5f, 2.5f}, shape(ShapeKind::Circle, {1, 1}, {0.1f, 0.3f, 0.9f, 0.7f}), 1);
        ghost = &sprite("ghost", {0, -3}, shape(ShapeKind::Capsule, {3, 1}, {1, 1, 1, 0.5f}), 2);
        Entity& aim = scene.createEntity("aim");
        line = &aim.addComponent<LineRenderer>();
        line->positions = {{-3, -5, 0}, {0, -4, 0}};
        line->width = 0.1f;
        score = &label("score", {0, 6}, "Shots 3", 0);
        turned = &label("turned", {2, -1}, "Carom", 25);
    }

    // Also called by a step in the middle of the run, so it must work on a scene that has already
    // been drawn.
    SpriteRenderer& sprite(const std::string& name, Vec2 at, Shape s, int order = 0) {
        Entity& e = scene.createEntity(name);
        e.transform().setLocalPosition({at, 0});
        auto& r = e.addComponent<SpriteRenderer>();
        r.shapes.push_back(std::move(s));
        r.sortingOrder = order;
        return r;
    }

    TextRenderer& label(const std::string& name, Vec2 at, std::string text, float degrees) {
        Entity& e = scene.createEntity(name);
        e.transform().setLocalPosition({at, 0});
        e.transform().setLocalRotation(degrees);
        auto& t = e.addComponent<TextRenderer>();
        t.text = std::move(text);
        t.fontSize = 0.8f;
        t.outlineWidth = 0.05f;
        // Above the sprites' orders, which stay within 0 to 2, so texts remain on top when the box
        // is reordered.
        t.sortingOrder = 3;
        return t;
    }

    // Owns what the pointers below refer to. Once a step destroys the box's entity, `box` must not
    // be used by later steps.
    Scene scene;
    SpriteRenderer* box = nullptr;
    SpriteRenderer* ball = nullptr;
    SpriteRenderer* ghost = nullptr;
    LineRenderer* line = nullptr;
    TextRenderer* score = nullptr;
    TextRenderer* turned = nullptr;
    // Lives through the whole run, because a partial redraw builds on the picture left by the
    // frame before.
    OffscreenTarget changed{kFrameWidth, kFrameHeight, AssetRoot(Assets::defaultRoot())};
    OffscreenTarget whole{kFrameWidth, kFrameHeight, AssetRoot(Assets::defaultRoot())};
};

// One edit to the scene. It takes the fixture, so it can reach the scene, the kept renderers and
// the helpers that add more.
struct Step {
    const char* name;
    std::function<void(FrameDrawerChanges&)> change;
    // Whether a part of the picture is enough to redraw.
    bool partly;
};

// The number of pixels that differ, and where the first one is.
std::string differences(const Picture& a, const Picture& b) {
    // The counter is only touched for a differing pixel, so `first` is filled once, with the
    // topmost such pixel and the leftmost in its row. Both pictures are read with the size of `a`.
    int count = 0;
    std::string first;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = " first at " + std::to_string(x) + ", " + std::to_string(y);
    return std::to_string(count) + " pixels differ" + first;
}

// Over a run of frames where things move, come, go, change colour, order or words, the frame
// drawn a part at a time is pixel for pixel the frame drawn whole.
TEST_F(FrameDrawerChanges, RedrawingWhatChangedGivesTheWholeFrame) {
    // Order matters: each edit starts from the scene the previous ones left. The ghost must vanish
    // before it can come back, and the box is removed only after the steps that use it.
    const Step steps[] = {
        {"first frame", [](FrameDrawerChanges&) {}, false},
        {"nothing changes", [](FrameDrawerChanges&) {}, true},
        {"a box moves a little",
         [](FrameDrawerChanges& t) {
             // A shift of 1.4 pixels right and 0.8 up, so the old and new places overlap and the
             // smooth edges fall differently within their pixels.
             t.box->transform().setLocalPosition({-1.93f, 3.04f, 0});
         },
         true},
        {"a ball appears",
         [](FrameDrawerChanges& t) {
             t.sprite("new ball", {-1, 2.8f}, shape(ShapeKind::Circle, {0.8f, 0.8f}, {0, 0.8f, 0.2f, 1}), 1);
         },
         true},
        {"a sprite vanishes", [](FrameDrawerChanges& t) { t.ghost->entity().setActive(false); }, true},
        {"a sprite comes back", [](FrameDrawerChanges& t) { t.ghost->entity().setActive(true); }, true},
        {"the ball is recoloured",
         [](FrameDrawerChanges& t) {
             t.ball->color = {1, 0.5f, 0.5f, 0.8f};
         },
         true},
        {"the box goes over the ball", [](FrameDrawerChanges& t) { t.box->sortingOrder = 2; }, true},
        {"a text says something else", [](FrameDrawerChanges& t) { t.score->text = "Shots 2"; }, true},
        {"a turned text turns", [](FrameDrawerChanges& t) { t.turned->transform().setLocalRotation(40); },
         true},
        {"a text turns upside down",
         [](FrameDrawerChanges& t) { t.turned->transform().setLocalRotation(197); }, true},
        {"a text is mirrored",
         [](FrameDrawerChanges& t) {
             t.score->transform().setLocalScale({-1, 1, 1});
         },
         true},
        {"the aim line bends",
         [](FrameDrawerChanges& t) {
             t.line->positions.push_back({2, -6, 0});
         },
         true},
        {"a sprite crosses the edge of the world",
         [](FrameDrawerChanges& t) {
             // The world ends at x = 4.5, so a ball centred at 4.2 is cut by the bar, and the
             // redraw must not spill into it.
             t.ball->transform().setLocalPosition({4.2f, 2.5f, 0});
         },
         true},
        {"a sprite is removed", [](FrameDrawerChanges& t) { t.scene.destroy(t.box->entity()); }, true},
        {"everything moves",
         [](FrameDrawerChanges& t) {
             // The camera stays put, since moving it along with the rest would cancel the shift on
             // screen. The others go 6 pixels right and 10 down.
             for (Entity* e : t.scene.roots())
                 if (e->name() != "Main Camera")
                     e->transform().setLocalPosition(e->transform().localPosition() + Vec3{0.3f, -0.5f, 0});
         },
         false},
    };
    for (const Step& step : steps) {
        step.change(*this);
        changed.render(scene);
        // Asked for before every render, otherwise this target would also draw in parts and could
        // share the mistakes it is there to reveal.
        whole.redrawAll();
        whole.render(scene);
        ASSERT_TRUE(changed.ok());
        const Picture& a = changed.picture();
        const Picture& b = whole.picture();
        // Stops the test on a size mismatch, before the pictures are compared pixel by pixel.
        ASSERT_EQ(a.argb.size(), b.argb.size());
        EXPECT_TRUE(a.argb == b.argb) << step.name << ": " << differences(a, b);
        std::int64_t redrawn = 0;
        for (const PixelArea& area : changed.changed()) redrawn += area.pixels();
        if (step.partly) {
            // The limit is 38400 of the 76800 pixels. Areas are summed one by one, so any overlap
            // between them counts twice.
            EXPECT_LT(redrawn, kFrameWidth * kFrameHeight / 2) << step.name;
        }
    }
}

}  // namespace
}  // namespace carom

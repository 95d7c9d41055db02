/*
 * Checks that an image's triangles follow the inputs they are built from, and that its mesh is
 * rebuilt when an input changes and left alone otherwise. A Stage holds a scene with an image
 * under a canvas group; its frame() ticks the scene, draws the interface and gathers the result
 * into one Triangles value. The parametrised test changes one input between two frames and
 * compares the outcome with a second stage that had the change from the start. The remaining tests
 * count builds over several frames and hide an image for a while. The fixture sets the screen size
 * and writes the sprite files before a stage is made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "tests/engine/assets/temp_assets.h"

namespace carom::test {
namespace {

// Passed both to Screen::setSize and to drawScreenOverlays, so layout and drawing work on the same
// screen.
constexpr int kWidth = 540, kHeight = 960;

// The triangles of a frame, all runs together.
struct Triangles {
    std::vector<Mesh::Vertex> vertices;
    // Indices count from the start of the whole frame's vertices, not from the mesh they came
    // from.
    std::vector<int> indices;

    // Compares in order, so the same shapes drawn in another order are unequal. Of a vertex,
    // position and colour count; a difference in another field goes unnoticed.
    bool operator==(const Triangles& o) const {
        // Equal sizes must be settled first, as the loop indexes both vectors with one counter.
        if (indices != o.indices || vertices.size() != o.vertices.size()) return false;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            if (vertices[i].position != o.vertices[i].position || vertices[i].color != o.vertices[i].color)
                return false;
        return true;
    }
};

// A canvas with one image under a canvas group, drawn into draw lists as a frame would be.
class Stage {
public:
    // Builds Canvas > Group > Widget, so the group's alpha reaches the image through its parent.
    // The library is kept by reference and must outlive the stage.
    explicit Stage(SpriteLibrary& sprites) : sprites_(sprites) {
        Entity& root = scene.createEntity("Canvas");
        root.addComponent<Canvas>();
        Entity& faded = scene.createEntity("Group", &root);
        group = &faded.addComponent<CanvasGroup>();
        Entity& widget = scene.createEntity("Widget", &faded);
        rect = &widget.addComponent<UiRect>();
        rect->sizeDelta = {200, 120};
        image = &widget.addComponent<Image>();
    }

    // A tick (so the layout pass runs), then the interface's part of a frame.
    Triangles frame() {
        scene.tick();
        DrawList list;
        drawScreenOverlays(scene, kWidth, kHeight, sprites_, list);
        Triangles out;
        for (const DrawList::Item& item : list.items()) {
            // Items of the list that are not meshes give null here and are left out of the
            // comparison.
            const Mesh* mesh = std::get_if<Mesh>(&item);
            if (!mesh) continue;
            // Taken before the insert, while it still equals the number of earlier vertices. With
            // 4 vertices gathered so far, index 0 of the next mesh becomes 4.
            const int base = static_cast<int>(out.vertices.size());
            out.vertices.insert(out.vertices.end(), mesh->vertices.begin(), mesh->vertices.end());
            for (int i : mesh->indices) out.indices.push_back(base + i);
        }
        return out;
    }

    Scene scene;
    CanvasGroup* group = nullptr;
    UiRect* rect = nullptr;
    Image* image = nullptr;

private:
    SpriteLibrary& sprites_;
};

class ImageMesh : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::setSize(kWidth, kHeight);
        assets.write("Sprites/ring.json",
                     R"({"shapes": [{"type": "circle", "radius": 1, "fill": "#FFFFFF", "outline": "#000000",)"
                     R"( "outlineWidth": 0.2}]})");
        assets.write("Sprites/bar.json",
                     R"({"shapes": [{"type": "rect", "size": [4, 1], "fill": "#FF8000"}]})");
        // Made after both sprite files are written, so they are there whenever the library reads
        // them.
        sprites = std::make_unique<SpriteLibrary>(AssetRoot(assets.dir()));
    }

    // Declared before the library, so destroyed after it: the library is gone before the asset
    // directory it was made from.
    TempAssets assets;
    std::unique_ptr<SpriteLibrary> sprites;
};

// A plain panel with every part showing: rounded corners, an outline, a bottom edge, half filled.
void panel(Stage& s) {
    Image& i = *s.image;
    i.color = {0.2f, 0.6f, 0.9f, 1};
    i.cornerRadius = 24;
    i.outlineColor = {0, 0, 0, 1};
    i.outlineWidth = 4;
    // The edge_colour case needs an edge to paint, so this must stay above zero.
    i.bottomEdge = 10;
    // A partial fill gives the fill cases something to cut differently; a full image would look
    // the same from either origin.
    i.fillMethod = ImageFill::Horizontal;
    i.fillAmount = 0.5f;
}

// Serves as a setup, on an image with default settings, and as a change, on top of panel() in the
// sprite_set case.
void spriteImage(Stage& s) { s.image->sprite.path = "Sprites/ring"; }

// One input to vary. `setup` runs before the first frame and `change` after it, but the comparison
// stage gets both with no frame between, so neither may rely on a frame having been drawn. The
// change has to alter the triangles, or the test fails.
struct InputCase {
    const char* name;
    std::function<void(Stage&)> setup;
    std::function<void(Stage&)> change;
};

// Found by gtest through the argument's namespace; without it a failure would print the case as
// raw bytes.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class ImageMeshInput : public ImageMesh, public ::testing::WithParamInterface<InputCase> {};

// A change of any one thing the triangles depend on gives, from the next frame, the triangles an
// image set up that way from the start has.
TEST_P(ImageMeshInput, AChangeRebuildsTheMeshAsIfNew) {
    const InputCase& c = GetParam();
    Stage changed(*sprites);
    c.setup(changed);
    const Triangles before = changed.frame();
    // Stops here if the setup draws nothing, as the comparisons below would then say little.
    ASSERT_FALSE(before.indices.empty());
    c.change(changed);
    const Triangles after = changed.frame();

    // This stage draws its first frame with the change already made, so it has no earlier mesh
    // that could be stale.
    Stage fresh(*sprites);
    c.setup(fresh);
    c.change(fresh);
    EXPECT_TRUE(after == fresh.frame());
    // Guards against a case whose change has no effect: a stale mesh would pass the comparison
    // above.
    EXPECT_FALSE(after == before);
    // One build for each of the two frames. A count of 1 would mean the change was missed, 3 that
    // something was built twice.
    EXPECT_EQ(changed.image->meshBuilds(), 2);
}

// Not all inputs belong to the image: size and place are set on its rectangle, turn on the
// transform and group_alpha on the parent. The case names become test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ImageMesh, ImageMeshInput,
    ::testing::Values(
        InputCase{"colour", panel, [](Stage& s) { s.image->color = {1, 0, 0, 1}; }},
        InputCase{"corner_radius", panel, [](Stage& s) { s.image->cornerRadius = 6; }},
        InputCase{"outline_colour", panel, [](Stage& s) { s.image->outlineColor = {1, 1, 1, 1}; }},
        InputCase{"outline_width", panel, [](Stage& s) { s.image->outlineWidth = 9; }},
        InputCase{"bottom_edge", panel, [](Stage& s) { s.image->bottomEdge = 30; }},
        InputCase{"edge_colour", panel, [](Stage& s) { s.image->edgeColor = {1, 1, 0, 1}; }},
        InputCase{"fill_method", panel, [](Stage& s) { s.image->fillMethod = ImageFill::Radial360; }},
        InputCase{"fill_amount", panel, [](Stage& s) { s.image->fillAmount = 0.8f; }},
        InputCase{"fill_origin", panel, [](Stage& s) { s.image->fillOrigin = 1; }},
        InputCase{"fill_direction",
                  [](Stage& s) {
                      // panel() fills horizontally, so the setup switches to a radial fill, where
                      // the direction matters, before the first frame.
                      panel(s);
                      s.image->fillMethod = ImageFill::Radial360;
                  },
                  [](Stage& s) { s.image->fillClockwise = false; }},
        InputCase{"size", panel, [](Stage& s) { s.rect->sizeDelta = {260, 80}; }},
        InputCase{"place", panel, [](Stage& s) { s.rect->anchoredPosition = {-100, 200}; }},
        InputCase{"turn", panel, [](Stage& s) { s.rect->transform().setLocalRotation(30); }},
        InputCase{"group_alpha", panel, [](Stage& s) { s.group->alpha = 0.5f; }},
        InputCase{"sprite_set", panel, spriteImage},
        InputCase{"sprite_swapped", spriteImage, [](Stage& s) { s.image->sprite.path = "Sprites/bar"; }},
        InputCase{"aspect_kept", spriteImage, [](Stage& s) { s.image->preserveAspect = true; }}),
    [](const ::testing::TestParamInfo<InputCase>& p) { return std::string(p.param.name); });

// Rebuilding is decided for each image, not for the canvas: a moving neighbour must not cost the
// still image a build.
TEST_F(ImageMesh, AnUnchangedImageIsBuiltOnceAcrossFrames) {
    Stage stage(*sprites);
    panel(stage);
    Entity& other = stage.scene.createEntity("Other", stage.scene.find("Canvas"));
    other.addComponent<UiRect>().anchoredPosition = {0, -300};
    Image& moving = other.addComponent<Image>();
    const Triangles first = stage.frame();
    for (int i = 0; i < 5; ++i) {
        // Another widget of the same canvas moves every frame.
        other.getComponent<UiRect>()->anchoredPosition.x += 10;
        // The offset grows from 10 to 50, so no later frame matches the first. This shows the
        // drawing does follow the moving widget.
        EXPECT_FALSE(stage.frame() == first);
    }
    EXPECT_EQ(stage.image->meshBuilds(), 1);
    // The first frame and the five moves, one build each.
    EXPECT_EQ(moving.meshBuilds(), 6);
}

// Going back to the earlier fill amount must bring the triangles back, though the inputs then
// equal those of the mesh last shown. An image that remembered only its last visible state could
// wrongly stay empty.
TEST_F(ImageMesh, AnImageThatShowsNothingDrawsNothingUntilItShowsAgain) {
    Stage stage(*sprites);
    panel(stage);
    const Triangles shown = stage.frame();
    stage.image->fillAmount = 0;
    EXPECT_TRUE(stage.frame().indices.empty());
    stage.image->fillAmount = 0.5f;
    EXPECT_TRUE(stage.frame() == shown);
}

}  // namespace
}  // namespace carom::test

/*
 * Renders the level-select screen without a window at several sizes and checks both its layout and
 * its pixels. Each run starts the game at the given size, opens the screen, draws one frame and
 * reads it back from a PNG file. The layout checks use the widgets' boxes, while the colour checks
 * sample the picture beside each number.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/platform/application.h"
#include "engine/render/picture.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/level_row_cell_view.h"
#include "game/save/data_manager.h"
#include "tests/game/menus/level_select.h"

namespace carom {
namespace {

namespace sel = test::select;

// The faces of a passed and of the current cell.
constexpr Color kCurrentFace{0xF2 / 255.0f, 0x99 / 255.0f, 0x4A / 255.0f, 1};
constexpr Color kPassedFace{0x27 / 255.0f, 0xAE / 255.0f, 0x60 / 255.0f, 1};

// The largest difference in any one channel. The two faces above are about 0.8 apart, in red, so a
// limit of 0.05 tells them clearly from each other.
float gap(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

struct Window {
    int width, height;
};

class LevelSelectPicture : public ::testing::TestWithParam<Window> {
protected:
    test::GameScreen game;
};

// Half a unit of slack on each side lets edges that fall between pixels pass.
bool inside(const UiBox& inner, const UiBox& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
}

UiBox boxOf(const Entity& e) { return e.getComponent<UiRect>()->screenBox(); }

// The screen as `carom --screenshot` writes it: every control of the top rows on screen, the cells
// apart, and the faces drawn in their colours.
TEST_P(LevelSelectPicture, TheScreenFitsTheWindow) {
    const Window& w = GetParam();
    game.start({.width = w.width, .height = w.height, .ads = false, .replay = {}});
    // Level 1 is now passed and level 2 is the current one, which the face colours below depend
    // on.
    DataManager::setLastLevel(2);
    sel::open(game);
    Application app(game.scene(), Assets::current()->root());
    ASSERT_TRUE(app.openHeadless(w.width, w.height));
    app.run(1);
    // The size and the process id keep test processes that run side by side from writing to the
    // same file.
    const std::string name = "level_select_" + std::to_string(w.width) + "x" + std::to_string(w.height) +
                             "_" + std::to_string(::getpid()) + ".png";
    const std::string file = (std::filesystem::path(::testing::TempDir()) / name).string();
    ASSERT_TRUE(app.screenshot(file));
    const Picture picture = loadPng(file);

    const UiBox screen{{0, 0}, {static_cast<float>(w.width), static_cast<float>(w.height)}};
    const UiBox list = boxOf(*game.scene().find(sel::kList));
    EXPECT_TRUE(inside(boxOf(*game.scene().find(sel::kBack)), screen));
    EXPECT_TRUE(inside(list, screen));
    for (const char* text : {sel::kTextComplete, sel::kTextStar})
        EXPECT_TRUE(inside(boxOf(*game.scene().find(text)), screen)) << text;
    float right = -1;
    for (int level = 1; level <= 6; ++level) {
        LevelRowCellView* cell = sel::cell(game, level);
        ASSERT_NE(cell, nullptr) << level;
        const UiBox face = boxOf(*cell->bgImage.get());
        EXPECT_TRUE(inside(face, list)) << "level " << level;
        // Levels 1 and 4 begin a row and have no neighbour on their left, so only 2, 3, 5 and 6
        // are compared with the cell before.
        if (level % 3 != 1) {
            EXPECT_GT(face.min.x, right) << "level " << level << " stands apart";
        }
        right = face.max.x;
        // Beside the number, clear of the stars and marks.
        const Vec2 middle = sel::middleOf(*cell->bgImage.get());
        // A tenth of the way in from the left edge: a face from 100 to 200 is sampled at 110.
        const float side = face.min.x + 0.1f * (face.max.x - face.min.x);
        const Color at = picture.color(static_cast<int>(side), static_cast<int>(middle.y));
        // Only the passed and the current face have a colour to compare; levels 3 to 6 are checked
        // for their place alone.
        if (level <= 2) {
            EXPECT_LT(gap(at, level == 1 ? kPassedFace : kCurrentFace), 0.05f) << "level " << level;
        }
    }
}

// Two upright windows and a wide one, each giving its test a name such as 540x960.
INSTANTIATE_TEST_SUITE_P(Windows, LevelSelectPicture,
                         ::testing::Values(Window{540, 960}, Window{768, 1024}, Window{1280, 720}),
                         [](const ::testing::TestParamInfo<Window>& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace carom

/*
 * Checks, over a range of window shapes, that the camera and the heads-up display leave the level
 * in sight, both when the game starts at a size and after the window changes to another. The test
 * parameter picks a starting entry from one table of sizes and the entry after it as the resize
 * target, and the same expectations run at both. Level parts are measured through the camera and
 * panels through their boxes, then compared in pixels with y upwards. The settings popup is opened
 * last, at the new size.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/flow/scale_level_play.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

constexpr const char* kTopPanel = "MainHome/Canvas/panel_Top";
constexpr const char* kBottomPanel = "MainHome/Canvas/ParentLevel";
constexpr const char* kSettingCard = "MainHome/PopupCanvas/SettingPopup/Card";
// A fraction of a pixel, for edges that meet exactly.
constexpr float kSlack = 0.05f;

struct WindowSize {
    int width, height;
};

const WindowSize kSizes[] = {
    {540, 960},    // portrait 9:16
    {1080, 2340},  // phone 9:19.5
    {1536, 2048},  // tablet 3:4
    {1000, 1000},  // square
    {800, 600},    // landscape
    {1920, 1080},  // landscape 16:9
    {540, 1300},   // very tall
    {400, 1600},   // very tall
};
// Derived from the table, so a size added there extends both the parameter range and the wrap to
// the next entry.
constexpr int kSizeCount = sizeof(kSizes) / sizeof(kSizes[0]);

std::string named(const WindowSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

bool inWindow(Vec2 p) {
    return p.x >= -kSlack && p.x <= static_cast<float>(Screen::width()) + kSlack && p.y >= -kSlack &&
           p.y <= static_cast<float>(Screen::height()) + kSlack;
}

// The top edge of the level's part called `name`, as a screen height (pixels, y upwards).
float screenTopOf(test::GameScreen& game, const Camera& camera, const std::string& name) {
    Entity* part = game.level() ? game.level()->entity().findChild(name) : nullptr;
    EXPECT_NE(part, nullptr) << name;
    BoxCollider* box = part ? part->getComponent<BoxCollider>() : nullptr;
    // A missing part has already been recorded as a failure above; returning here avoids a null
    // dereference and lets the other checks run.
    if (!box) return 0;
    Vec2 at = part->transform().position().xy() + box->offset();
    float y = camera.worldToScreenPoint({at.x, at.y + box->size().y / 2, 0}).y;
    // The camera's screen y grows downwards while the panels' boxes grow upwards, hence the flip:
    // 100 px below the top of a 960 px window becomes 860.
    return static_cast<float>(Screen::height()) - y;
}

// The whole design area is on screen, the heads-up display spans the window's top and bottom
// edges, and neither panel covers the level's walls or the top of its ground.
void expectTheLevelInSight(test::GameScreen& game) {
    const Camera* camera = Camera::main(game.scene());
    ASSERT_NE(camera, nullptr);
    const Vec2 half = ScaleLevelPlay::kDesignArea * 0.5f;
    for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, half})
        EXPECT_TRUE(inWindow(camera->worldToScreenPoint({corner, 0}).xy())) << corner.x << ", " << corner.y;

    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const UiBox top = game.boxOf(kTopPanel), bottom = game.boxOf(kBottomPanel);
    EXPECT_TRUE(inWindow(top.min) && inWindow(top.max));
    EXPECT_NEAR(top.min.x, 0, kSlack);
    EXPECT_NEAR(top.max.x, w, kSlack);
    EXPECT_NEAR(top.max.y, h, kSlack);
    EXPECT_TRUE(inWindow(bottom.min) && inWindow(bottom.max));
    EXPECT_NEAR(bottom.min.y, 0, kSlack);
    EXPECT_NEAR(bottom.max.x, w, kSlack);

    // With y upwards, a wall is clear when its top is no higher than the top panel's lower edge,
    // and the ground when its top is no lower than the bottom panel's upper edge.
    EXPECT_LE(screenTopOf(game, *camera, "WallLeft"), top.min.y);
    EXPECT_LE(screenTopOf(game, *camera, "WallRight"), top.min.y);
    EXPECT_GE(screenTopOf(game, *camera, "Ground"), bottom.max.y);
}

class ScreenFit : public ::testing::TestWithParam<int> {
protected:
    test::GameScreen game;
};

TEST_P(ScreenFit, TheLevelAndTheInterfaceFitAtStartAndAfterAResize) {
    const WindowSize from = kSizes[GetParam()];
    // The last entry wraps to the first, 400x1600 to 540x960, so each size serves once as start
    // and once as target.
    const WindowSize to = kSizes[(GetParam() + 1) % kSizeCount];
    test::GameScreen::Options options;
    options.width = from.width;
    options.height = from.height;
    game.start(options);
    {
        SCOPED_TRACE("started at " + named(from));
        expectTheLevelInSight(game);
    }
    Screen::setSize(to.width, to.height);
    // The camera is refitted on a tick, not inside setSize, so measuring before this would read
    // the old fit.
    game.ticks(1);
    SCOPED_TRACE("resized from " + named(from) + " to " + named(to));
    expectTheLevelInSight(game);

    game.tap(test::paths::kSettings);
    game.seconds(0.5f);
    ASSERT_TRUE(game.shown(test::paths::kSettingPopup));
    const UiBox card = game.boxOf(kSettingCard);
    EXPECT_TRUE(inWindow(card.min) && inWindow(card.max));
    EXPECT_NEAR(card.center().x, static_cast<float>(to.width) / 2, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenFit, ::testing::Range(0, kSizeCount),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "from" + named(kSizes[param.param]);
                         });

}  // namespace
}  // namespace carom

/*
 * Takes the interface demo scene through a single test: the list is filled and scrolled, a popup
 * is opened and closed through queued pointer events, and a frame is rendered offscreen. The log
 * capture starts before loading and is checked last, so a line logged at any step in between fails
 * the test.
 */
#include <gtest/gtest.h>

#include "demo/demo_registry.h"
#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/render_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_registry.h"
#include "tests/engine/ui/ui_fixture.h"

namespace carom::test {
namespace {

// The interface demo of the asset folder: it loads cleanly, its list fills with labelled rows,
// its settings button opens the popup and the popup's close button puts it away.
class UiDemo : public ::testing::Test {
protected:
    void SetUp() override {
        registerRenderComponents(registry);
        registerUiComponents(registry);
        registerDemoComponents(registry);
        Assets::setCurrent(&assets);
        Screen::setSize(270, 480);
        assets.settings().applyLayers(scene.layers());
    }
    void TearDown() override { Assets::setCurrent(nullptr); }

    // Taps the middle of a widget's rectangle.
    void tap(const std::string& path) {
        Entity* e = scene.find(path);
        ASSERT_NE(e, nullptr) << path;
        Vec2 c = e->getComponent<UiRect>()->screenBox().center();
        // The widget box and the pointer events use opposite y directions, so y is flipped: at a
        // height of 480, a centre at 100 is tapped at 380.
        Vec2 at{c.x, static_cast<float>(Screen::height()) - c.y};
        scene.system<Input>().queue(PointerEvent{PointerAction::Down, at});
        // The press gets a tick of its own before the release is queued.
        scene.tick();
        scene.system<Input>().queue(PointerEvent{PointerAction::Up, at});
        scene.tick();
    }

    ComponentRegistry registry;
    // Members are built in this order and destroyed in reverse, so the registry exists before
    // assets takes it, and the scene goes first.
    Assets assets{Assets::defaultRoot(), registry};
    Scene scene;
};

TEST_F(UiDemo, LoadsFillsItsListAndOpensItsPopup) {
    LogCapture log;
    ASSERT_NE(assets.instantiate(scene, "Scenes/UiDemo"), nullptr);
    scene.tick();
    Entity* list = scene.find("UiDemo/Canvas/Levels/List");
    ASSERT_NE(list, nullptr);
    RecycledList* rows = list->getComponent<RecycledList>();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->cellCount(), 50);
    ASSERT_NE(rows->viewOf(0), nullptr);
    const Text* first = rows->viewOf(0)->getComponentInChildren<Text>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "Row 1");
    // The limit follows the viewport and not the 50 rows: a length of 700 would allow 700 / 140 +
    // 2 = 7 views.
    EXPECT_LE(rows->viewsMade(), static_cast<std::size_t>(rows->viewportLength() / 140) + 2);
    rows->jumpTo(49, CellAlign::End);
    ASSERT_NE(rows->viewOf(49), nullptr);
    const Text* last = rows->viewOf(49)->getComponentInChildren<Text>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text, "Row 50");

    Entity* popup = scene.find("UiDemo/PopupCanvas/Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->activeSelf());
    tap("UiDemo/Canvas/Switches/Settings");
    // Opening may take several ticks, so the alpha is checked only after 30 of them.
    for (int i = 0; i < 30; ++i) scene.tick();
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FLOAT_EQ(popup->getComponent<CanvasGroup>()->alpha, 1);
    tap("UiDemo/PopupCanvas/Popup/Card/Close");
    for (int i = 0; i < 30; ++i) scene.tick();
    EXPECT_FALSE(popup->activeSelf());

    OffscreenTarget target(270, 480, assets.root());
    target.render(scene);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
}  // namespace carom::test

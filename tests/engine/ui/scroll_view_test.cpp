#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace carom::test {
namespace {

// A vertical scroll view 600 × 1000 at the centre of the canvas, its content 3000 tall and pinned
// at the top, so it starts at the top (normalized y 1) and scrolls 2000 units.
class Scrolling : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Entity& view = widget("List", nullptr, {0, 0}, {600, 1000}).entity();
        view.addComponent<Image>();
        scroll = &view.addComponent<ScrollView>();
        scroll->horizontal = false;
        content = &widget("Content", &view, {0, 0}, {0, 3000});
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        scroll->content = content->entity().handle();
        scroll->onValueChanged += [this](Vec2 v) { changes.push_back(v); };
    }

    float contentY() const { return content->currentAnchoredPosition().y; }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.tick();
    }
    // A drag from `from` by `by` canvas units in `steps` ticks, not released.
    void dragBy(Vec2 from, Vec2 by, int steps) {
        press(from);
        for (int i = 1; i <= steps; ++i)
            move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    }

    ScrollView* scroll = nullptr;
    UiRect* content = nullptr;
    std::vector<Vec2> changes;
};

TEST_F(Scrolling, NormalizedPositionReadsAndMovesTheContent) {
    EXPECT_EQ(scroll->normalizedPosition(), Vec2(0, 1));
    scroll->setNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(contentY(), 2000);
    EXPECT_EQ(scroll->normalizedPosition(), Vec2(0, 0));
    scroll->setNormalizedPosition({1, 0.25f});
    EXPECT_FLOAT_EQ(contentY(), 1500);
    // The content is as wide as the view: that axis cannot move and reads 0.
    EXPECT_FLOAT_EQ(content->currentAnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes.back().y, 0.25f);
}

TEST_F(Scrolling, DraggingMovesTheContentWithThePointerAndCancelsAClick) {
    int clicks = 0;
    button("Row", &content->entity(), {0, -100}, {600, 200}, clicks);
    scroll->inertia = false;
    // Past the drag threshold, the drag starts from where the pointer is then.
    press({0, 300});
    move({0, 305});
    EXPECT_FALSE(scroll->dragging());
    move({0, 320});
    EXPECT_TRUE(scroll->dragging());
    move({0, 620});
    EXPECT_FLOAT_EQ(contentY(), 300);
    release({0, 620});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(Scrolling, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    scroll->inertia = false;
    dragBy({0, 0}, {0, -400}, 8);
    // Pulled 400 - 15 past the top after the threshold, it moves less than the pointer.
    EXPECT_LT(contentY(), -50);
    EXPECT_GT(contentY(), -300);
    EXPECT_GT(scroll->normalizedPosition().y, 1);
    release({0, -400});
    ticks(60);
    EXPECT_NEAR(contentY(), 0, 0.5f);
}

TEST_F(Scrolling, ClampedContentStopsAtTheEdges) {
    scroll->movementType = ScrollMovement::Clamped;
    dragBy({0, 0}, {0, -400}, 8);
    EXPECT_FLOAT_EQ(contentY(), 0);
    release({0, -400});
    for (int i = 0; i < 2; ++i) {
        dragBy({0, -400}, {0, 1200}, 8);
        release({0, 800});
    }
    EXPECT_FLOAT_EQ(contentY(), 2000);
    for (int i = 0; i < 120; ++i) {
        scene.tick();
        ASSERT_LE(contentY(), 2000);
    }
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
}

TEST_F(Scrolling, AFlickCarriesOnAndSlowsToAStop) {
    dragBy({0, -300}, {0, 300}, 5);
    release({0, 0});
    float atRelease = contentY();
    ASSERT_GT(scroll->velocity().y, 1000);
    ticks(10);
    float afterTen = contentY();
    EXPECT_GT(afterTen, atRelease + 100);
    ticks(10);
    EXPECT_LT(contentY() - afterTen, afterTen - atRelease);
    ticks(600);
    EXPECT_EQ(scroll->velocity(), Vec2());
    EXPECT_LE(contentY(), 2000.5f);
}

TEST_F(Scrolling, TheWheelScrollsWhatIsUnderThePointer) {
    move({0, 0});
    input().queue(WheelEvent{{0, -2}});
    scene.tick();
    EXPECT_FLOAT_EQ(contentY(), 2 * scroll->scrollSensitivity);
    scene.tick();  // a turn counts for one tick only
    EXPECT_FLOAT_EQ(contentY(), 2 * scroll->scrollSensitivity);
    move({0, 800});
    input().queue(WheelEvent{{0, -2}});
    scene.tick();
    EXPECT_FLOAT_EQ(contentY(), 2 * scroll->scrollSensitivity);
}

}  // namespace
}  // namespace carom::test

/*
 * Checks that CenterOnItem scrolls a vertical list until the given item is in the middle of the
 * view, as far as the movement type allows. Normalized position 1 is the top of the content and 0
 * the bottom, and the distance between them is the content's height less the view's.
 */
#include "game/util/scroll_rect_extension.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_fixture.h"

namespace carom::test {
namespace {

// A vertical list 600 × 1000 whose content (3000 tall) starts at the top, and an item 200 tall
// whose centre lies `itemCentre` below the content's top.
class CenterOnItemTest : public UiFixture {
protected:
    void build(float contentHeight, float itemCentre, ScrollMovement movement) {
        Entity& view = widget("List", nullptr, {0, 0}, {600, 1000}).entity();
        scroll = &view.addComponent<ScrollView>();
        scroll->horizontal = false;
        scroll->movementType = movement;
        content = &widget("Content", &view, {0, 0}, {0, contentHeight});
        // The content is as wide as the view and hangs from its top edge, so an anchored position
        // of zero means scrolled to the top.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        scroll->content = content->entity().handle();
        item = &widget("Item", &content->entity(), {0, -itemCentre}, {400, 200});
        item->anchorMin = item->anchorMax = {0.5f, 1};
    }

    ScrollView* scroll = nullptr;
    UiRect* content = nullptr;
    UiRect* item = nullptr;
};

TEST_F(CenterOnItemTest, AnItemBelowTheMiddleMovesOnlyTheVerticalPositionDown) {
    build(3000, 1600, ScrollMovement::Elastic);
    ASSERT_EQ(scroll->normalizedPosition(), Vec2(0, 1));
    ScrollRectExtension::CenterOnItem(*scroll, *item);
    // The item's centre is 1100 below the viewport's: the content rises 1100 of its 2000.
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1 - 1100.0f / 2000);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
    EXPECT_FLOAT_EQ(content->currentAnchoredPosition().x, 0);
    // 960 is the middle of the screen, where the list is centred.
    EXPECT_NEAR(item->screenBox().center().y, 960, 1e-3);
}

struct ClampCase {
    const char* name;
    ScrollMovement movement;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in ClampCase's namespace.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class CenterOnItemClamp : public CenterOnItemTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(CenterOnItemClamp, KeepsTheLastItemWithinTheListUnlessUnrestricted) {
    // The item's centre is 2400 below the view's, but only 2000 can be scrolled. Clamped and
    // elastic lists stop at 0, while an unrestricted one goes on to -0.2.
    build(3000, 2900, GetParam().movement);
    ScrollRectExtension::CenterOnItem(*scroll, *item);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    CenterOnItemTest, CenterOnItemClamp,
    ::testing::Values(ClampCase{"clamped", ScrollMovement::Clamped, 0},
                      ClampCase{"elastic", ScrollMovement::Elastic, 0},
                      ClampCase{"unrestricted", ScrollMovement::Unrestricted, 1 - 2400.0f / 2000}),
    [](const ::testing::TestParamInfo<ClampCase>& p) { return std::string(p.param.name); });

// The scrollable distance is 1000 - 1000 = 0, and dividing by it would give no usable position.
// The content must stay put although the item is 400 below the middle and the movement is
// unrestricted.
TEST_F(CenterOnItemTest, ContentAsTallAsTheViewLeavesThePositionAlone) {
    build(1000, 900, ScrollMovement::Unrestricted);
    Vec2 before = content->currentAnchoredPosition();
    ScrollRectExtension::CenterOnItem(*scroll, *item);
    EXPECT_EQ(content->currentAnchoredPosition(), before);
    Vec2 n = scroll->normalizedPosition();
    EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y));
}

}  // namespace
}  // namespace carom::test

/*
 * Checks where InputUtil casts its ray into the UI and how it judges the hits. With one finger
 * down the ray goes to the touch; with none or two it goes to the screen's bottom-left corner. The
 * tests queue touches, tick the scene so that they take effect, and then compare the names of the
 * widgets hit.
 */
#include "game/util/input_util.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace carom::test {
namespace {

// A widget at the screen's bottom-left corner and one at its centre.
class InputUtilTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        scene.layers().setName(5, "DontDraw");
        // Spans -540 to -440 across and -960 to -860 up, so it reaches the very corner of the
        // screen.
        corner = &widget("Corner", nullptr, {-490, -910}, {100, 100}).entity();
        corner->addComponent<Image>();
        centre = &widget("Centre", nullptr, {0, 0}, {200, 200}).entity();
        centre->addComponent<Image>();
        scene.tick();
    }

    // Takes a point measured from the screen's centre, as the widgets are placed. The touch is
    // only queued until the next tick.
    void finger(PointerAction action, int pointer, Vec2 at) {
        input().queue(PointerEvent{action, screenOf(at), pointer});
    }
    static std::vector<std::string> names(const std::vector<UiHit>& hits) {
        std::vector<std::string> out;
        for (const UiHit& h : hits) out.push_back(h.entity->name());
        return out;
    }

    Entity* corner = nullptr;
    Entity* centre = nullptr;
};

TEST_F(InputUtilTest, OneFingerIsRayCastWhereItTouches) {
    finger(PointerAction::Down, 1, {10, 10});
    scene.tick();
    EXPECT_EQ(names(InputUtil::GetEventSystemRaycastResults()), std::vector<std::string>{"Centre"});
    EXPECT_TRUE(InputUtil::CheckTouchUI());
}

// Both fingers lie on Centre, which reaches 100 each way, so a hit on Corner can't come from
// either touch.
TEST_F(InputUtilTest, TwoFingersGiveTheHitsAtTheBottomLeftCorner) {
    finger(PointerAction::Down, 1, {10, 10});
    finger(PointerAction::Down, 2, {-20, 0});
    scene.tick();
    scene.tick();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(names(InputUtil::GetEventSystemRaycastResults()), std::vector<std::string>{"Corner"});
    // The pointer test itself follows the first touch.
    EXPECT_TRUE(InputUtil::CheckTouchUI());
}

TEST_F(InputUtilTest, NoFingerGivesTheCornerToo) {
    EXPECT_EQ(names(InputUtil::GetEventSystemRaycastResults()), std::vector<std::string>{"Corner"});
}

TEST_F(InputUtilTest, OverUiElementMeansAHitOnTheDontDrawLayer) {
    EXPECT_FALSE(InputUtil::IsPointerOverUIElement());
    EXPECT_FALSE(InputUtil::IsPointerOverUIElement({}));
    corner->setLayer(5);
    EXPECT_TRUE(InputUtil::IsPointerOverUIElement());
    // The ray now hits Centre, which is not on layer 5.
    finger(PointerAction::Down, 1, {0, 0});
    scene.tick();
    EXPECT_FALSE(InputUtil::IsPointerOverUIElement());
    // Without a layer of that name nothing matches, whatever layer the widgets are on.
    scene.layers().setName(5, "");
    // Corner is still on layer 5, but that layer no longer has the name.
    std::vector<UiHit> hits{{corner->handle(), 0}};
    EXPECT_FALSE(InputUtil::IsPointerOverUIElement(hits));
}

TEST(InputUtilAlone, WithoutAnEventSystemNothingIsHit) {
    // This test uses no fixture; an event system left over from another test would make it
    // meaningless.
    ASSERT_EQ(EventSystem::current(), nullptr);
    EXPECT_FALSE(InputUtil::CheckTouchUI());
    EXPECT_TRUE(InputUtil::GetEventSystemRaycastResults().empty());
    EXPECT_FALSE(InputUtil::IsPointerOverUIElement());
}

}  // namespace
}  // namespace carom::test

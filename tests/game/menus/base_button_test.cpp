/*
 * Presses a button in a bare scene and counts how often its action runs. The fixture binds the
 * button's callback to a counting component through the registry, and the tests move the press
 * animation on tick by tick. Three ticks bring the scale to its peak and three more bring it back,
 * by which time the action has run.
 */
#include "game/menus/base_button.h"

#include <gtest/gtest.h>

#include "engine/assets/registry.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

// The action a button runs once its press animation ends.
class Target : public Component {
public:
    void Act() { ++acts; }
    int acts = 0;
};

class BaseButtonTest : public ::testing::Test {
protected:
    BaseButtonTest() {
        // The callback finds its method by these names, so they must match "Target.Act" below.
        registry.add<Target>("Target").method("Act", &Target::Act);
        Entity& e = scene.createEntity("button");
        target = &e.addComponent<Target>();
        button = &e.addComponent<BaseButton>();
        button->completedAnimCallback = {{e.handle(), "Target.Act"}};
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.tick();
    }
    ComponentRegistry registry;
    Scene scene;
    Target* target = nullptr;
    BaseButton* button = nullptr;
};

TEST_F(BaseButtonTest, ADoubleTapRunsTheActionOnce) {
    button->ButtonClick();
    ticks(3);
    // This tap falls at the animation's peak, while the first press is still running.
    button->ButtonClick();
    ticks(10);
    EXPECT_EQ(target->acts, 1);
    EXPECT_FALSE(button->isAnimRun);
}

TEST_F(BaseButtonTest, ThePressGrowsTheButtonAndReturnsItToRest) {
    button->transform().setLocalScale({2, 2, 1});
    button->ButtonClick();
    ticks(3);
    // The width goes from 2 to 2.2, and z is 0 at the peak before it returns to 1.
    EXPECT_EQ(button->transform().localScale(), (Vec3{2.2f, 2.2f, 0}));
    ticks(3);
    EXPECT_EQ(button->transform().localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(target->acts, 1);
}

TEST_F(BaseButtonTest, ASmallerPercentShrinksTheButton) {
    button->percentScale = 90;
    button->ButtonClick();
    ticks(3);
    EXPECT_NEAR(button->transform().localScale().x, 0.9f, 1e-5f);
}

}  // namespace
}  // namespace carom

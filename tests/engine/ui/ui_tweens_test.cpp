/*
 * Starts widget tweens, ticks the scene and checks the values left on the widgets, both when the
 * tweens run to their ends and when they are killed halfway.
 */
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace carom::test {
namespace {

class UiTweens : public UiFixture {
protected:
    // Counts 60 ticks to a second. Adding 0.5 before the cast rounds to the nearest tick, so 0.6
    // gives 36.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) scene.tick();
    }
};

TEST_F(UiTweens, WidgetValuesReachTheirEnds) {
    Entity& e = widget("Popup", nullptr, {0, 0}, {100, 100}).entity();
    CanvasGroup& group = e.addComponent<CanvasGroup>();
    group.alpha = 0;
    Image& image = e.addComponent<Image>();
    image.fillAmount = 0;
    TweenSystem& tweens = scene.system<TweenSystem>();
    fadeGroup(tweens, group, 1, 0.5f);
    fillImage(tweens, image, 0.7f, 0.4f);
    tintGraphic(tweens, image, {0, 1, 0, 1}, 0.2f);
    scaleWidget(tweens, image, 0.5f, 0.3f);
    // The longest tween lasts 0.5 s, so all four have ended by now.
    seconds(0.6f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.7f);
    EXPECT_EQ(image.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(e.transform().localScale(), Vec3(0.5f, 0.5f, 1));
}

TEST_F(UiTweens, KillingAWidgetsTweensStopsThemWhereTheyAre) {
    Image& image = widget("Ring", nullptr, {0, 0}, {100, 100}).entity().addComponent<Image>();
    image.fillAmount = 0;
    TweenSystem& tweens = scene.system<TweenSystem>();
    fillImage(tweens, image, 1, 1);
    fadeGraphic(tweens, image, 0, 1);
    seconds(0.5f);
    tweens.killTarget(&image);
    float fill = image.fillAmount, alpha = image.color.a;
    // Both tweens must have been under way, or the unchanged values after the next second, which
    // outlasts them, would prove nothing.
    EXPECT_GT(fill, 0);
    EXPECT_LT(alpha, 1);
    seconds(1);
    EXPECT_EQ(image.fillAmount, fill);
    EXPECT_EQ(image.color.a, alpha);
}

}  // namespace
}  // namespace carom::test

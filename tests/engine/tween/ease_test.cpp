/*
 * Checks the easing curves as plain functions of progress through easeAt, without a scene or a
 * tween. One table drives the checks that hold for every listed easing: exact ends, clamping
 * outside 0 to 1, and the midpoint of the symmetric forms. The other tests compare each in form
 * with its out form and measure how far the back curves overshoot.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carom {
namespace {

struct Named {
    Ease ease;
    const char* name;
    bool symmetric;  // in-out forms pass through the middle at half time
};

// Listed by hand, so a new easing is covered once it is added here. The symmetric flag is set for
// Linear and the InOut entries.
const std::vector<Named> kAll = {
    {Ease::Linear, "Linear", true},
    {Ease::InQuad, "InQuad", false},
    {Ease::OutQuad, "OutQuad", false},
    {Ease::InOutQuad, "InOutQuad", true},
    {Ease::InCubic, "InCubic", false},
    {Ease::OutCubic, "OutCubic", false},
    {Ease::InOutCubic, "InOutCubic", true},
    {Ease::InQuart, "InQuart", false},
    {Ease::OutQuart, "OutQuart", false},
    {Ease::InOutQuart, "InOutQuart", true},
    {Ease::InQuint, "InQuint", false},
    {Ease::OutQuint, "OutQuint", false},
    {Ease::InOutQuint, "InOutQuint", true},
    {Ease::InSine, "InSine", false},
    {Ease::OutSine, "OutSine", false},
    {Ease::InOutSine, "InOutSine", true},
    {Ease::InExpo, "InExpo", false},
    {Ease::OutExpo, "OutExpo", false},
    {Ease::InOutExpo, "InOutExpo", true},
    {Ease::InCirc, "InCirc", false},
    {Ease::OutCirc, "OutCirc", false},
    {Ease::InOutCirc, "InOutCirc", true},
    {Ease::InElastic, "InElastic", false},
    {Ease::OutElastic, "OutElastic", false},
    {Ease::InOutElastic, "InOutElastic", true},
    {Ease::InBounce, "InBounce", false},
    {Ease::OutBounce, "OutBounce", false},
    {Ease::InOutBounce, "InOutBounce", true},
    {Ease::InBack, "InBack", false},
    {Ease::OutBack, "OutBack", false},
    {Ease::InOutBack, "InOutBack", true},
};

TEST(Ease, EveryEasingRunsFromZeroToOneWithoutJumpsAtTheEnds) {
    for (const Named& e : kAll) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(easeAt(e.ease, 0), 0.0f);
        EXPECT_EQ(easeAt(e.ease, 1), 1.0f);
        EXPECT_EQ(easeAt(e.ease, -0.5f), 0.0f);
        EXPECT_EQ(easeAt(e.ease, 1.5f), 1.0f);
        // The curve itself must meet the exact ends, not only the clamp.
        EXPECT_NEAR(easeAt(e.ease, 1e-6f), 0.0f, 2e-3f);
        // The tolerance leaves room for curves that are steep at an end: a quarter circle rises
        // like sqrt(2t), about 0.0014 at t = 1e-6.
        EXPECT_NEAR(easeAt(e.ease, 1 - 1e-6f), 1.0f, 2e-3f);
        if (e.symmetric) {
            EXPECT_NEAR(easeAt(e.ease, 0.5f), 0.5f, 1e-4f);
        }
    }
}

TEST(Ease, InAndOutFormsMirrorEachOther) {
    // Each pair must satisfy in(t) = 1 - out(1 - t). For the quadratic pair at 0.3, in gives 0.09,
    // out(0.7) gives 0.91, and 1 - 0.91 is 0.09 again.
    const std::vector<std::pair<Ease, Ease>> pairs = {
        {Ease::InQuad, Ease::OutQuad},     {Ease::InCubic, Ease::OutCubic},
        {Ease::InQuart, Ease::OutQuart},   {Ease::InQuint, Ease::OutQuint},
        {Ease::InSine, Ease::OutSine},     {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},     {Ease::InElastic, Ease::OutElastic},
        {Ease::InBounce, Ease::OutBounce}, {Ease::InBack, Ease::OutBack},
    };
    for (auto [in, out] : pairs)
        for (float t : {0.1f, 0.3f, 0.5f, 0.8f})
            EXPECT_NEAR(easeAt(in, t), 1 - easeAt(out, 1 - t), 1e-4f) << static_cast<int>(in) << " at " << t;
}

TEST(Ease, BackEasingsOvershootByTheUsualTenPercent) {
    // Both start at the opposite end of the range, so the first samples replace them.
    float lowest = 1, highest = 0;
    for (int i = 1; i < 1000; ++i) {
        lowest = std::min(lowest, easeAt(Ease::InBack, i / 1000.0f));
        highest = std::max(highest, easeAt(Ease::OutBack, i / 1000.0f));
    }
    EXPECT_NEAR(lowest, -0.1f, 0.002f);
    EXPECT_NEAR(highest, 1.1f, 0.002f);
    // Pins the quadratic shape itself: 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(easeAt(Ease::OutQuad, 0.5f), 0.75f);
}

}  // namespace
}  // namespace carom

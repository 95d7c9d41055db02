/*
 * Checks how the canvas scaler's match value follows the shape of the screen. The aspect is width
 * over height, rounded to two decimals; from it the match becomes 0 on the tall screens tried, 1
 * on the wide ones, and stays at the scaler's own setting for 9:16. The rounding, the choice of
 * match and the live component are tested in turn. The screen size is static state, so each test
 * that depends on it sets it first.
 */
#include "game/flow/canvas_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "tests/case_name.h"

namespace carom {
namespace {

struct RoundCase {
    float value;
    int digits;
    float expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value << " to " << c.digits << " digits"; }

class CanvasFitRound : public ::testing::TestWithParam<RoundCase> {};

// The comparison is exact, so a result computed in another precision or order can fail even when
// it prints the same.
TEST_P(CanvasFitRound, HalvesGoToTheEvenNeighbourInSinglePrecision) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(CanvasFit::Round(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
}

INSTANTIATE_TEST_SUITE_P(
    CanvasFit, CanvasFitRound,
    ::testing::Values(RoundCase{0.5625f, 2, 0.56f},  // 56.25
                      RoundCase{0.125f, 2, 0.12f},   // exactly 12.5: to the even 12
                      RoundCase{0.135f, 2, 0.14f},   // 0.135f is 0.13500000536…: 13.500001, not a half
                      RoundCase{-0.5f, 0, 0.0f},     // to the even 0 (a negative zero compares equal)
                      RoundCase{2.5f, 0, 2.0f}, RoundCase{3.5f, 0, 4.0f}, RoundCase{-1.5f, 0, -2.0f},
                      RoundCase{-2.6f, 0, -3.0f}, RoundCase{1.25f, 1, 1.2f},
                      RoundCase{1080.0f / 2340.0f, 2, 0.46f}, RoundCase{1536.0f / 2048.0f, 2, 0.75f}),
    [](const ::testing::TestParamInfo<RoundCase>& p) {
        // gtest allows only letters, digits and underscores in a case name, so a value with a
        // point or a minus sign goes through caseNumber.
        return test::caseNumber(p.param.value) + "_to_" + std::to_string(p.param.digits) + "_digits";
    });

struct ScreenCase {
    int width, height;
    float expected;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class CanvasFitMatch : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasFitMatch, FollowsTheScreensShape) {
    const ScreenCase& c = GetParam();
    Screen::setSize(c.width, c.height);
    // 0.3: the screen's own setting.
    EXPECT_EQ(CanvasFit::MatchFor(CanvasFit::CurrentScreenAspect(), 0.3f), c.expected) << c.width << " x " << c.height;
}

// 1080 x 1920 and 720 x 1280 both give 0.5625, rounded to 0.56, and keep 0.3. 1080 x 2340 gives
// 0.46 and match 0; 1536 x 2048 gives 0.75 and match 1.
INSTANTIATE_TEST_SUITE_P(CanvasFit, CanvasFitMatch,
                         ::testing::Values(ScreenCase{1080, 2340, 0}, ScreenCase{1536, 2048, 1},
                                           ScreenCase{1080, 1920, 0.3f}, ScreenCase{720, 1280, 0.3f},
                                           ScreenCase{1000, 1000, 1}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

TEST(CanvasFit, TheComponentRefitsAfterEveryResizeAndKeepsTheDataMatchFor916) {
    Screen::setSize(1080, 1920);
    Scene scene;
    Entity& canvas = scene.createEntity("Canvas");
    CanvasScaler& scaler = canvas.addComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = 0.3f;  // the screen's own setting
    canvas.addComponent<CanvasFit>();
    struct Step {
        int width, height;
        float match;
    };
    // The 9:16 steps come after steps that wrote 0 or 1 into the scaler, so getting 0.3 back shows
    // that the component remembers the original setting.
    const Step steps[] = {
        {1000, 1000, 1}, {1080, 2340, 0}, {720, 1280, 0.3f}, {1920, 1080, 1}, {540, 960, 0.3f}};
    for (const Step& s : steps) {
        Screen::setSize(s.width, s.height);
        // A single tick after the resize must be enough for the new match.
        scene.tick();
        EXPECT_EQ(scaler.matchWidthOrHeight, s.match) << s.width << " x " << s.height;
    }
}

TEST(CanvasFit, AspectIsTheScreensRoundedToTwoDecimals) {
    Screen::setSize(1080, 1920);
    EXPECT_EQ(CanvasFit::CurrentScreenAspect(), 0.56f);
    Screen::setSize(1080, 2340);
    EXPECT_EQ(CanvasFit::CurrentScreenAspect(), 0.46f);
}

}  // namespace
}  // namespace carom

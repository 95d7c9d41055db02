/*
 * Checks what the screen does by itself: the fade, the progress ring, the reset for a replay and
 * the tint of the move buttons. A fade covers for half a second, runs its callback and uncovers
 * for another half, and the waits in the fade tests are measured against that. The ring tests
 * alone load a level, as they need enemies to report.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/flow/flow_fixture.h"

namespace carom {
namespace {

class ScreenTest : public test::FlowTest {
protected:
    void SetUp() override {
        buildScreen();
        // Set before the first tick, or the controller's opening fade would run into the fades
        // these tests start and time.
        controller->isTest = true;
        ticks(1);
    }
    float fadeAlpha() { return fade().getComponent<Image>()->color.a; }
};

TEST_F(ScreenTest, TheFadeRunsItsCallbackOnceAtFullCover) {
    fade().getComponent<Image>()->color.a = 0;
    std::vector<float> alphaAtCallback;
    screen->StartFadeScreen([&] { alphaAtCallback.push_back(fadeAlpha()); });
    EXPECT_TRUE(fade().activeSelf());
    seconds(0.45f);
    EXPECT_TRUE(alphaAtCallback.empty());
    seconds(0.05f);
    // The alpha has to be exactly 1 here: a callback that swaps the level must not run while the
    // old one still shows through.
    EXPECT_EQ(alphaAtCallback, std::vector<float>{1.0f});
    seconds(0.5f);
    EXPECT_FALSE(fade().activeSelf());
    EXPECT_EQ(alphaAtCallback.size(), 1u);
}

TEST_F(ScreenTest, AFadeWithoutACallbackCoversAndUncovers) {
    screen->StartFadeScreen(nullptr);
    seconds(1.0f);
    EXPECT_FALSE(fade().activeSelf());
}

TEST_F(ScreenTest, TwoFadesAFifthOfASecondApartBothRunTheirCallbacks) {
    std::vector<double> at;
    screen->StartFadeScreen([&] { at.push_back(scene.time().time()); });
    seconds(0.2f);
    screen->StartFadeScreen([&] { at.push_back(scene.time().time()); });
    seconds(1.5f);
    ASSERT_EQ(at.size(), 2u);
    // The second fade starts before the first has covered, so the callbacks fall at about 0.5 s
    // and 0.7 s; a later fade must not drop the earlier one's callback.
    EXPECT_NEAR(at[1] - at[0], 0.2, 1e-4);
    EXPECT_FALSE(fade().activeSelf());
}

struct RingCase {
    int enemies;
    std::vector<std::string> readings;
};

void PrintTo(const RingCase& c, std::ostream* os) { *os << c.enemies << " enemies"; }

class RingTest : public test::FlowTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingTest, ReadsTheShareOfEnemiesKilled) {
    writeLevel(1, GetParam().enemies, 5, 0);
    buildScreen();
    seconds(1.1f);
    std::vector<std::string> readings;
    for (int i = 0; i < GetParam().enemies; ++i) {
        level()->OnCountEnemyDie();
        seconds(0.5f);
        readings.push_back(text(screen->textProgress));
    }
    EXPECT_EQ(readings, GetParam().readings);
    EXPECT_FLOAT_EQ(screen->imCircle.get()->getComponent<Image>()->fillAmount, 1.0f);
}

// Shares are rounded: 2 of 3 is 66.7 and reads 67%, where cutting off the fraction would give 66%.
INSTANTIATE_TEST_SUITE_P(Enemies, RingTest,
                         ::testing::Values(RingCase{4, {"25%", "50%", "75%", "100%"}},
                                           RingCase{3, {"33%", "67%", "100%"}}),
                         [](const ::testing::TestParamInfo<RingCase>& p) {
                             return std::to_string(p.param.enemies) + "_enemies";
                         });

TEST_F(ScreenTest, ReplayingTheInterfaceClearsTheLevelsLooks) {
    screen->isDie = screen->isLose = screen->isMove = true;
    screen->percent = 0.5f;
    screen->OnColorGunAfter();
    screen->OnRePlayGameUI();
    EXPECT_FALSE(screen->isDie || screen->isLose || screen->isMove || screen->isWin);
    EXPECT_EQ(text(screen->textProgress), "0%");
    EXPECT_FALSE(screen->imVideoGun.get()->activeSelf());
    // No level is loaded in this fixture, so there are no shots for the icons to show.
    for (EntityHandle icon : screen->listBullet) EXPECT_FALSE(icon.get()->activeSelf());
}

// A tap shorter than the tint's 0.2 s must not leave the button green once the tint would end.
TEST_F(ScreenTest, AQuickTapOnAMoveButtonLeavesNoTint) {
    Entity& panel = scene.createEntity("Panel");
    screen->imL = widget<Image>("MoveLeft", panel);
    screen->MoveLeft();
    ticks(3);
    EXPECT_NE(screen->imL.get()->getComponent<Image>()->color, Color{}) << "tinting while held";
    // MoveUp is the release of the button, not a move upwards; it comes after three ticks, while
    // the tint is still running.
    screen->MoveUp();
    seconds(0.3f);
    EXPECT_EQ(screen->imL.get()->getComponent<Image>()->color, Color{});
}

}  // namespace
}  // namespace carom

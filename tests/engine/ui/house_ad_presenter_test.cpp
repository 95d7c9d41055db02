/*
 * Shows house ads from a JSON template in a temporary asset folder and drives them with taps and
 * scene ticks. A pump system steps the presenter inside each tick, and the fixture counts the
 * closed and rewarded callbacks, which the tests require at most once per ad. The cases follow an
 * interstitial, a rewarded countdown, an ad or presenter that is removed early, and templates the
 * presenter cannot use. In that last group the ad must still report itself closed, so a game
 * waiting for the callback can go on.
 */
#include "engine/ui/house_ad_presenter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_registry.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/ui/ui_fixture.h"

namespace carom::test {
namespace {

// A house ad over the whole screen: the countdown at the top, the close control in the top-right
// corner, both at fixed canvas points on the fixture's 1080 × 1920 screen.
constexpr const char* kAd = R"({"name": "Ad",
    "components": [{"type": "Canvas", "sortingOrder": 1000}, {"type": "CanvasScaler"}],
    "children": [
        {"name": "Backdrop", "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": "#2A3442"}]},
        {"name": "Countdown", "components": [
            {"type": "UiRect", "anchoredPosition": [0, 860], "sizeDelta": [500, 100]}, {"type": "Image"}],
         "children": [{"name": "Label", "components": [{"type": "UiRect"}, {"type": "Text"}]}]},
        {"name": "Close", "components": [
            {"type": "UiRect", "anchoredPosition": [440, 860], "sizeDelta": [120, 120]},
            {"type": "Image"}, {"type": "Button"}]}]})";
// Must match the anchoredPosition of Close in the template above, since the taps are aimed here.
constexpr Vec2 kClose{440, 860};
// 1.5 s: the countdown reads 2, then 1.
constexpr int kCountdownTicks = 90;

// Steps a presenter inside the tick, in the phase where the ads system steps its provider.
class PresenterPump : public SceneSystem {
public:
    static constexpr TickPhase kPhase = TickPhase::Routines;
    explicit PresenterPump(Scene&) {}
    void step(float) override {
        if (presenter) presenter->step();
    }
    // Not owned. The pump skips its step while this is null; once it is set, the scene must not
    // tick after the presenter is gone.
    AdPresenter* presenter = nullptr;
};

class HouseAdTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The templates name their components by type, so the types must be registered before an
        // ad is shown.
        registerUiComponents(registry);
        scene.system<PresenterPump>().presenter = &presenter;
    }

    void show(AdFormat kind) {
        presenter.show(
            kind, [this] { ++closed; }, [this] { ++rewarded; });
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.tick();
    }
    Entity* ad() const { return scene.find("Ad"); }
    Entity* part(const std::string& path) const { return scene.find("Ad/" + path); }
    // The entity of the front-most widget under a canvas point.
    Entity* front(Vec2 at) {
        // The hits come front-most first, so the first one is what a press at this point would
        // meet. No hit gives null.
        std::vector<UiHit> hits = scene.system<EventSystem>().raycastAll(screenOf(at));
        return hits.empty() ? nullptr : hits.front().entity.get();
    }

    ComponentRegistry registry;
    TempAssets files;
    Assets assets{files.dir(), registry};
    // Declared after the assets it refers to, so it is destroyed before them.
    HouseAdPresenter presenter{scene, assets, "Prefabs/Ad", kCountdownTicks};
    int closed = 0;
    int rewarded = 0;
};

TEST_F(HouseAdTest, AnInterstitialCoversTheScreenAboveEveryCanvasAndItsCloseControlClosesItOnce) {
    files.write("Prefabs/Ad.json", kAd);
    // The game screen's top canvas: the full-screen fade.
    filler("Fade", &makeCanvas("FadeCanvas", 100)).entity().addComponent<Image>();
    show(AdFormat::Interstitial);
    EXPECT_EQ(closed, 0);
    ASSERT_NE(ad(), nullptr);
    scene.tick();
    // An interstitial has no reward to wait for, so the template's countdown is hidden.
    EXPECT_FALSE(part("Countdown")->activeSelf());
    // The centre and the four corners of the 1080 × 1920 canvas. The fade covers the same points
    // on a canvas of order 100, below the ad's 1000.
    for (Vec2 at : {Vec2{0, 0}, Vec2{-540, -960}, Vec2{540, 960}, Vec2{-540, 960}, Vec2{540, -960}}) {
        Entity* hit = front(at);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->isDescendantOf(*ad())) << hit->name() << " at " << at.x << ", " << at.y;
    }
    tap(kClose);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ad(), nullptr);
    // The ad is already gone, so neither a second tap in the same place nor further steps may
    // report it closed again.
    tap(kClose);
    ticks(30);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0);
}

TEST_F(HouseAdTest, APressElsewhereOnTheAdNeitherClosesItNorReachesTheGame) {
    files.write("Prefabs/Ad.json", kAd);
    int below = 0;
    Button& play = button("Play", nullptr, {0, 0}, {300, 120}, below);
    show(AdFormat::Interstitial);
    scene.tick();
    EventSystem& events = scene.system<EventSystem>();
    // On the game's button, on empty play area, on the hidden countdown, just beside the close control.
    for (Vec2 at : {Vec2{0, 0}, Vec2{-500, -900}, Vec2{0, 860}, Vec2{440, 780}, Vec2{360, 860}}) {
        press(at);
        // The press must count as taken by the interface even where the ad shows nothing to press;
        // otherwise the game would react to it behind the ad.
        EXPECT_TRUE(events.pressOnUi()) << at.x << ", " << at.y;
        EXPECT_FALSE(play.pressedLook());
        release(at);
    }
    EXPECT_EQ(below, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_NE(ad(), nullptr);
}

// Where a rewarded ad stands after some ticks: its countdown text, its close control, its reward.
struct CountdownPoint {
    // Counted from the call to show, not from the previous point.
    int ticks;
    const char* text;
    bool closeShown;
    int rewards;
};

TEST_F(HouseAdTest, ARewardedAdCountsRealTicksThenRewardsOnceAndOnlyThenOffersItsClose) {
    files.write("Prefabs/Ad.json", kAd);
    // The game pauses behind the ad: game time stands still, the countdown does not.
    scene.time().setTimeScale(0);
    show(AdFormat::Rewarded);
    // These pointers hold while the ad exists. After the closing tap the test looks the ad up
    // again instead of using them.
    Text* label = part("Countdown/Label")->getComponent<Text>();
    Entity* close = part("Close");
    // The 90 ticks are 1.5 s, and the countdown rounds up to whole seconds: 2 at first, 1 from 30
    // ticks on when 60 remain, and still 1 at tick 89.
    EXPECT_EQ(label->text, "Reward in 2");
    EXPECT_FALSE(close->activeSelf());
    // Where the close control will be, a tap now closes nothing.
    tap(kClose);
    // The tap above has already run two ticks, and the steps below subtract them so that tick 90
    // is hit exactly.
    int ran = 2;
    for (const CountdownPoint& p :
         {CountdownPoint{30, "Reward in 1", false, 0}, CountdownPoint{89, "Reward in 1", false, 0},
          CountdownPoint{90, "Reward earned!", true, 1}, CountdownPoint{200, "Reward earned!", true, 1}}) {
        ticks(p.ticks - ran);
        ran = p.ticks;
        EXPECT_EQ(label->text, p.text) << "after " << p.ticks << " ticks";
        EXPECT_EQ(close->activeSelf(), p.closeShown) << "after " << p.ticks << " ticks";
        EXPECT_EQ(rewarded, p.rewards) << "after " << p.ticks << " ticks";
    }
    EXPECT_EQ(closed, 0);
    tap(kClose);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(ad(), nullptr);
}

TEST_F(HouseAdTest, AnAdRemovedFromOutsideCountsAsClosedAndEarnsNothing) {
    files.write("Prefabs/Ad.json", kAd);
    show(AdFormat::Rewarded);
    ticks(10);
    // Removes the ad without the presenter's knowledge; the presenter notices at its next step and
    // reports it closed.
    scene.destroy(*ad());
    ticks(1);
    EXPECT_EQ(closed, 1);
    // Runs past the point where the countdown would have ended, so a reward still pending would
    // show up here.
    ticks(kCountdownTicks);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0);
}

TEST_F(HouseAdTest, APresenterThatGoesAwayTakesItsAdsWithItAndCallsNothing) {
    files.write("Prefabs/Ad.json", kAd);
    {
        // A second presenter that the pump does not step. Leaving the block destroys it while its
        // ad is on screen.
        HouseAdPresenter passing(scene, assets, "Prefabs/Ad");
        passing.show(
            AdFormat::Interstitial, [this] { ++closed; }, nullptr);
        scene.tick();
        ASSERT_NE(ad(), nullptr);
    }
    // Aimed where the close control stood: no part of the ad may be left to call back into the
    // destroyed presenter.
    tap(kClose);
    EXPECT_EQ(ad(), nullptr);
    EXPECT_EQ(closed, 0);
}

// A template the presenter cannot use: the game goes on, and the ad closes on the next step.
struct BrokenCase {
    // Becomes the test's name suffix, where GoogleTest expects letters, digits and underscores,
    // hence no spaces.
    const char* name;
    const char* text;  // nullptr: no file at all
    AdFormat kind;
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Failures then show the case name instead of raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenTemplate : public HouseAdTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplate, IsLoggedOnceAndClosesTheAdOnTheNextStep) {
    const BrokenCase& c = GetParam();
    if (c.text) files.write("Prefabs/Ad.json", c.text);
    LogCapture log;
    show(c.kind);
    // The closed callback must not run inside show, where the caller may still be in the middle of
    // its own work; it comes with the next step.
    EXPECT_EQ(closed, 0);
    ASSERT_FALSE(log.lines().empty());
    // Only the last line is compared, which leaves room for other lines logged ahead of it. After
    // the clear, nothing more may be logged.
    EXPECT_EQ(log.lines().back(), c.line);
    log.clear();
    scene.tick();
    EXPECT_EQ(closed, 1);
    ticks(kCountdownTicks + 10);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(ad(), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

// The template in the last case has a Close button, so it passes that check and fails on the
// countdown, which a rewarded ad needs.
INSTANTIATE_TEST_SUITE_P(
    HouseAd, BrokenTemplate,
    ::testing::Values(
        BrokenCase{"missing", nullptr, AdFormat::Rewarded,
                   "house ad template \"Prefabs/Ad\" is missing; the ad closes at once"},
        BrokenCase{"malformed", "{\"name\": ", AdFormat::Interstitial,
                   "house ad template \"Prefabs/Ad\" is broken; the ad closes at once"},
        BrokenCase{"no_close_control", R"({"name": "Ad", "components": [{"type": "Canvas"}]})",
                   AdFormat::Interstitial,
                   "house ad template \"Prefabs/Ad\" has no \"Close\" button; the ad closes at once"},
        BrokenCase{"rewarded_without_countdown",
                   R"({"name": "Ad", "children": [{"name": "Close", "components": [{"type": "Button"}]}]})",
                   AdFormat::Rewarded,
                   "house ad template \"Prefabs/Ad\" has no \"Countdown\" text; the ad closes at once"}),
    [](const ::testing::TestParamInfo<BrokenCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace carom::test

/*
 * Tests the offline ads provider inside a real Scene, with a headless presenter whose fixed tick
 * counts let the tests assert exact times. Tests that load ads first call install, which hands the
 * provider to the scene's AdsSystem; they then request loads on ads, and the answers arrive while
 * the scene ticks. Partial fill rates draw from the scene's random generator, so the tests that
 * depend on it seed it first.
 */
#include "engine/ads/offline_ads_provider.h"

#include <gtest/gtest.h>

#include "engine/ads/ads_system.h"
#include "engine/ads/headless_ad_presenter.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

// The two counts differ so that a test can tell which one the presenter applied: 5 for an
// interstitial, 12 for a rewarded ad.
constexpr int kCloseTicks = 5;
constexpr int kCountdownTicks = 12;

class OfflineAdsTest : public ::testing::Test {
protected:
    void install(OfflineAdsConfig config) {
        auto provider = std::make_unique<OfflineAdsProvider>(
            scene.random(), config, std::make_unique<HeadlessAdPresenter>(kCloseTicks, kCountdownTicks));
        // Taken before the move, after which the AdsSystem owns the provider. A second install
        // replaces the provider, so this pointer must be set anew each time.
        ads = provider.get();
        scene.system<AdsSystem>().setProvider(std::move(provider));
    }
    // Starts an interstitial load; `got` receives its ad (or stays empty on an error).
    void load(std::shared_ptr<InterstitialAd>& got, bool& done) {
        // The callback writes through references, so the caller's variables must live until the
        // load is answered.
        ads->loadInterstitial("house", AdRequest{},
                              [&got, &done](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
                                  got = ad;
                                  done = true;
                              });
    }
    // Ticks until `flag` is set; the number of ticks taken, or -1 after `limit`.
    int ticksUntil(const bool& flag, int limit = 600) {
        // Counts from 1, so a flag set during the first tick gives 1. The flag is read only after
        // a tick, so one that was set beforehand also gives 1.
        for (int i = 1; i <= limit; ++i) {
            scene.tick();
            if (flag) return i;
        }
        return -1;
    }
    // Which of `count` loads are filled, as a string of 1s and 0s.
    std::string fillPattern(int count) {
        // Sized up front because the callbacks store their ads by index in later ticks. A slot
        // that receives no ad stays null and becomes '0'.
        std::vector<std::shared_ptr<InterstitialAd>> got(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < got.size(); ++i)
            ads->loadInterstitial(
                "house", AdRequest{},
                [&got, i](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { got[i] = ad; });
        // All the loads are requested before any tick, so waiting loadTicks once completes the
        // whole batch.
        for (int t = 0; t < ads->config().loadTicks; ++t) scene.tick();
        std::string pattern;
        for (const auto& ad : got) pattern += ad ? '1' : '0';
        return pattern;
    }
    Scene scene;
    OfflineAdsProvider* ads = nullptr;
};

TEST_F(OfflineAdsTest, ALoadCompletesAfterTheConfiguredTicksOfRealTime) {
    install(OfflineAdsConfig{30, 1.0f, {}});
    // Scaled time stands still from here on, so the load can finish at tick 30 only by counting
    // unscaled time.
    scene.time().setTimeScale(0);
    std::shared_ptr<InterstitialAd> ad;
    bool done = false;
    load(ad, done);
    EXPECT_EQ(ticksUntil(done), 30);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->canShowAd());
}

TEST_F(OfflineAdsTest, TheFillRateDecidesWithTheScenesRandomSoTheSameSeedGivesTheSameFills) {
    install(OfflineAdsConfig{3, 0.5f, {}});
    scene.random().seed(7);
    const std::string first = fillPattern(40);
    scene.random().seed(7);
    EXPECT_EQ(fillPattern(40), first);
    // Both digits must occur; otherwise a provider that ignored the random and gave a constant
    // pattern would pass the comparison above.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(OfflineAdsTest, FillRatesOfNoneAndAllDrawNothingFromTheRandom) {
    for (float rate : {0.0f, 1.0f}) {
        install(OfflineAdsConfig{2, rate, {}});
        scene.random().seed(11);
        const std::string pattern = fillPattern(10);
        EXPECT_EQ(pattern, std::string(10, rate > 0 ? '1' : '0')) << "rate " << rate;
        // A new generator with the same seed gives the first draw of that seed. Had the ten loads
        // drawn anything, the scene's generator would be further along and its next value would
        // almost surely differ.
        Random fresh(11);
        EXPECT_EQ(scene.random().range(0, 1000000), fresh.range(0, 1000000)) << "rate " << rate;
    }
}

TEST_F(OfflineAdsTest, AnUnfilledLoadFailsWithNoFill) {
    install(OfflineAdsConfig{1, 0.0f, {}});
    std::optional<AdError> error;
    ads->loadRewarded("house", AdRequest{},
                      [&](std::shared_ptr<RewardedAd>, std::optional<AdError> e) { error = e; });
    scene.tick();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, AdErrorCode::NoFill);
}

TEST_F(OfflineAdsTest, AnInterstitialOpensEarnsNothingAndClosesAfterThePresentersTicks) {
    install(OfflineAdsConfig{1, 1.0f, {}});
    std::shared_ptr<InterstitialAd> ad;
    bool done = false;
    load(ad, done);
    scene.tick();
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    bool closed = false;
    ad->opened += [&] { events.push_back("opened"); };
    ad->paid += [&](const AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros)); };
    ad->closed += [&] { closed = true; };
    ad->show();
    // show() raises nothing itself; opened and paid come during the ticks counted below.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ticksUntil(closed), kCloseTicks);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 0"}));
}

TEST_F(OfflineAdsTest, ARewardedVideoGrantsTheConfiguredRewardAfterTheCountdownThenCloses) {
    install(OfflineAdsConfig{1, 1.0f, AdReward{3, "ammo"}});
    std::shared_ptr<RewardedAd> ad;
    ads->loadRewarded("house", AdRequest{},
                      [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = a; });
    scene.tick();
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    bool closed = false;
    ad->closed += [&] {
        events.push_back("closed");
        closed = true;
    };
    ad->show([&](const AdReward& r) {
        events.push_back(std::to_string(static_cast<int>(r.amount)) + " " + r.type);
    });
    EXPECT_EQ(ticksUntil(closed), kCountdownTicks);
    // The order is part of the check: the reward has to arrive before closed.
    EXPECT_EQ(events, (std::vector<std::string>{"3 ammo", "closed"}));
}

TEST_F(OfflineAdsTest, InitialisationReportsTheHouseAdapterReady) {
    install(OfflineAdsConfig{});
    std::optional<InitializationStatus> status;
    bool done = false;
    ads->initialize([&](const std::optional<InitializationStatus>& s) {
        status = s;
        done = true;
    });
    // The completion must not run inside initialize(); it comes in the first tick after it.
    EXPECT_FALSE(done);
    EXPECT_EQ(ticksUntil(done), 1);
    ASSERT_TRUE(status);
    ASSERT_EQ(status->adapters.count(OfflineAdsProvider::kAdapterName), 1u);
    EXPECT_EQ(status->adapters.at(OfflineAdsProvider::kAdapterName).state, AdapterState::Ready);
}

TEST_F(OfflineAdsTest, TheScenesAdsAreOfflineUnlessAnotherProviderIsSet) {
    // install is not called here, so this looks at the provider a new scene starts with. The
    // pointer cast gives null for any other type.
    EXPECT_NE(dynamic_cast<OfflineAdsProvider*>(&scene.system<AdsSystem>().sdk()), nullptr);
}

}  // namespace
}  // namespace carom

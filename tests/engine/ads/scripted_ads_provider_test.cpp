/*
 * Tests an ads provider that the test answers by hand. A valid load waits until fill or fail
 * answers it, and the answer reaches the callback during the next tick, as do the events of a
 * shown ad. The fixture gives the provider to the scene's AdsSystem and keeps a plain pointer for
 * scripting it. Ad events go into the journal, so tests can compare what was raised and in which
 * order.
 */
#include "engine/ads/scripted_ads_provider.h"

#include <gtest/gtest.h>

#include "engine/ads/ads_system.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

// What the game's handlers saw, in order.
struct Journal {
    std::vector<std::string> events;
    void operator()(std::string e) { events.push_back(std::move(e)); }
};

class ScriptedAdsTest : public ::testing::Test {
protected:
    ScriptedAdsTest() {
        auto provider = std::make_unique<ScriptedAdsProvider>();
        // Must be read before the move below, which leaves provider empty and the AdsSystem as
        // owner.
        ads = provider.get();
        scene.system<AdsSystem>().setProvider(std::move(provider));
    }
    // Loads an interstitial, fills it and ticks once; the ad it gave.
    std::shared_ptr<InterstitialAd> loadedInterstitial() {
        std::shared_ptr<InterstitialAd> got;
        ads->loadInterstitial("unit", AdRequest{},
                              [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { got = ad; });
        // The order is required: fill answers a load that is already waiting, and the tick then
        // runs the callback that sets got. Without the tick the result would be null.
        ads->fill(AdFormat::Interstitial);
        scene.tick();
        return got;
    }
    std::shared_ptr<RewardedAd> loadedRewarded() {
        std::shared_ptr<RewardedAd> got;
        ads->loadRewarded("unit", AdRequest{},
                          [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { got = ad; });
        ads->fill(AdFormat::Rewarded);
        scene.tick();
        return got;
    }
    // The handlers reach the journal through the fixture, so the events of several watched ads
    // would land in one list in the order they are raised.
    void watch(FullScreenAd& ad) {
        ad.opened += [this] { journal("opened"); };
        ad.closed += [this] { journal("closed"); };
        ad.failedToShow += [this](const AdError& e) { journal("failed " + e.message); };
        ad.paid += [this](const AdValue& v) { journal("paid " + std::to_string(v.valueMicros)); };
    }
    Scene scene;
    ScriptedAdsProvider* ads = nullptr;
    Journal journal;
};

TEST_F(ScriptedAdsTest, ALoadCompletesOnlyInsideTheTickAfterTheTestFillsIt) {
    int calls = 0;
    std::shared_ptr<InterstitialAd> got;
    std::optional<AdError> error;
    ads->loadInterstitial("inter-1", AdRequest{},
                          [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
                              ++calls;
                              got = ad;
                              error = e;
                          });
    scene.tick();
    // A tick alone does not complete the load; it goes on waiting for an answer.
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(ads->pendingLoads(AdFormat::Interstitial), 1);
    EXPECT_EQ(ads->loads().back().unitId, "inter-1");
    EXPECT_TRUE(ads->fill(AdFormat::Interstitial));
    EXPECT_EQ(calls, 0) << "the fill is raised by the next tick, not inside the call";
    scene.tick();
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_FALSE(error);
    EXPECT_EQ(got->unitId(), "inter-1");
    EXPECT_TRUE(got->canShowAd());
    EXPECT_FALSE(ads->fill(AdFormat::Interstitial)) << "nothing left to fill";
}

TEST_F(ScriptedAdsTest, AFailedLoadGivesTheErrorAndNoAd) {
    bool called = false;
    ads->loadRewarded("r", AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
        // Set first, because a failed ASSERT_TRUE leaves only this lambda. The check at the end
        // shows that the callback ran at all.
        called = true;
        EXPECT_FALSE(ad);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->code, AdErrorCode::NoFill);
    });
    // Loads wait per format, so failing an interstitial leaves the rewarded load untouched.
    EXPECT_FALSE(ads->fail(AdFormat::Interstitial)) << "no interstitial load waits";
    EXPECT_TRUE(ads->fail(AdFormat::Rewarded));
    scene.tick();
    EXPECT_TRUE(called);
}

TEST_F(ScriptedAdsTest, AnEmptyUnitIdentifierFailsAsAnInvalidRequestInTheNextTick) {
    std::optional<AdError> error;
    ads->loadInterstitial("", AdRequest{},
                          [&](std::shared_ptr<InterstitialAd>, std::optional<AdError> e) { error = e; });
    EXPECT_EQ(ads->loadCount(AdFormat::Interstitial), 0) << "the request never reaches the network";
    // Even a request refused at once is answered in the next tick and not inside loadInterstitial.
    EXPECT_FALSE(error);
    scene.tick();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, AdErrorCode::InvalidRequest);
}

TEST_F(ScriptedAdsTest, AnAdShowsOnceAndItsEventsComeInLaterTicks) {
    auto ad = loadedInterstitial();
    ASSERT_TRUE(ad);
    watch(*ad);
    ad->show();
    EXPECT_FALSE(ad->canShowAd());
    EXPECT_TRUE(journal.events.empty()) << "opened is not raised inside show()";
    // The second show is refused, and the refusal is queued as failedToShow behind opened. It does
    // not count as a show, so showCount is still 1 below.
    ad->show();
    // Payment is queued third, and the tick raises the three events in the order of the calls that
    // caused them.
    ASSERT_TRUE(ads->pay(AdFormat::Interstitial, AdValue{1500, "EUR"}));
    scene.tick();
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"opened", "failed the ad was shown already or was destroyed",
                                        "paid 1500"}));
    EXPECT_EQ(ads->showCount(AdFormat::Interstitial), 1);
    EXPECT_TRUE(ads->close(AdFormat::Interstitial));
    // The first close took the ad off the screen, so a second one finds nothing to close.
    EXPECT_FALSE(ads->close(AdFormat::Interstitial));
    scene.tick();
    EXPECT_EQ(journal.events.back(), "closed");
    EXPECT_EQ(ads->onScreen(AdFormat::Interstitial), 0);
}

TEST_F(ScriptedAdsTest, AShowGrantsItsRewardOnceAndOnlyToARewardedAd) {
    auto inter = loadedInterstitial();
    inter->show();
    // The interstitial is on screen at this point, so the refusal comes from its format and not
    // from the lack of a shown ad.
    EXPECT_FALSE(ads->earnReward(AdReward{1, "coins"})) << "an interstitial earns nothing";
    auto ad = loadedRewarded();
    watch(*ad);
    std::vector<std::string> rewards;
    ad->show([&](const AdReward& r) {
        rewards.push_back(std::to_string(static_cast<int>(r.amount)) + " " + r.type);
    });
    EXPECT_TRUE(ads->earnReward(AdReward{5, "coins"}));
    // The ad is still open here, yet its one reward is used up; rewards ends with a single entry.
    EXPECT_FALSE(ads->earnReward(AdReward{5, "coins"}));
    EXPECT_TRUE(rewards.empty());
    // Closing before the tick does not cancel the reward: both are delivered in the same tick, the
    // reward to its own list and the events to the journal.
    ads->close(AdFormat::Rewarded);
    scene.tick();
    EXPECT_EQ(rewards, std::vector<std::string>{"5 coins"});
    EXPECT_EQ(journal.events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(ScriptedAdsTest, ADestroyedAdRaisesNothingEvenForEventsAlreadyQueued) {
    auto ad = loadedRewarded();
    watch(*ad);
    bool rewarded = false;
    ad->show([&](const AdReward&) { rewarded = true; });
    ads->earnReward(AdReward{1, "x"});
    // By now opened and the reward are queued but not raised. destroy() has to cancel both, and
    // the close after it must add nothing.
    ad->destroy();
    ads->close(AdFormat::Rewarded);
    scene.tick();
    EXPECT_TRUE(journal.events.empty());
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(ad->canShowAd());
    EXPECT_TRUE(ad->closed.empty()) << "destroy drops the handlers";
}

TEST_F(ScriptedAdsTest, EventsRaisedByAnEventWaitForTheNextTick) {
    std::shared_ptr<InterstitialAd> kept;
    ads->loadInterstitial("u", AdRequest{}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
        kept = ad;
        watch(*ad);
        // This runs inside the first tick, so the opened event it queues is left for the second
        // one. Raising it in the same pass would put it in the journal too early for the check
        // below.
        ad->show();
    });
    ads->fill(AdFormat::Interstitial);
    scene.tick();
    EXPECT_TRUE(journal.events.empty());
    scene.tick();
    EXPECT_EQ(journal.events, std::vector<std::string>{"opened"});
}

TEST_F(ScriptedAdsTest, EventsStillComeWhileTheGameIsPaused) {
    scene.time().setTimeScale(0);
    // The helper needs its one tick to deliver the ad, so the pointer would be null if the
    // provider followed scaled time.
    auto ad = loadedInterstitial();
    EXPECT_TRUE(ad) << "the SDK runs in real ticks";
}

TEST_F(ScriptedAdsTest, InitialisationAnswersEveryWaitingCompletionInTheTick) {
    std::vector<bool> answers;
    // Records only whether a status came: each completion answered with nullopt adds a false.
    auto onDone = [&](const std::optional<InitializationStatus>& s) { answers.push_back(s.has_value()); };
    ads->initialize(onDone);
    ads->initialize(onDone);
    EXPECT_EQ(ads->initializeCount(), 2);
    // One answer serves both waiting completions, but only once the scene ticks.
    ads->completeInitialization(std::nullopt);
    EXPECT_TRUE(answers.empty());
    scene.tick();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

TEST_F(ScriptedAdsTest, ConfigurationAndTheMainThreadSwitchAreKept) {
    RequestConfiguration configuration;
    configuration.tagForUnderAgeOfConsent = ConsentTag::True;
    ads->setRequestConfiguration(configuration);
    ads->setRaiseEventsOnMainThread(true);
    EXPECT_EQ(ads->requestConfiguration().tagForUnderAgeOfConsent, ConsentTag::True);
    EXPECT_TRUE(ads->raisesEventsOnMainThread());
}

TEST_F(ScriptedAdsTest, ABannerLoadsShowsHidesAndStopsWhenDestroyed) {
    auto banner = ads->createBanner("b", AdSize::banner(), AdPosition::Bottom);
    int loaded = 0;
    banner->loaded += [&] { ++loaded; };
    // Visibility and loading are separate: a new banner counts as visible before it has loaded
    // anything.
    EXPECT_TRUE(banner->isVisible());
    banner->load(AdRequest{});
    ads->fill(AdFormat::Banner);
    EXPECT_FALSE(banner->isLoaded());
    scene.tick();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(banner->isLoaded());
    banner->hide();
    EXPECT_FALSE(banner->isVisible());
    banner->show();
    EXPECT_TRUE(banner->isVisible());
    banner->load(AdRequest{});
    ads->fill(AdFormat::Banner);
    // The second fill is already queued when the banner is destroyed, so the next tick must drop
    // it and loaded stays at 1.
    banner->destroy();
    scene.tick();
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(banner->isVisible());
    banner->load(AdRequest{});
    EXPECT_EQ(ads->pendingLoads(AdFormat::Banner), 0) << "a destroyed banner loads nothing";
}

TEST_F(ScriptedAdsTest, AnAdWhoseProviderIsGoneCanNoLongerShow) {
    auto ad = loadedInterstitial();
    // The test still holds the ad when its provider is replaced, so the ad has to notice that the
    // provider is gone.
    scene.system<AdsSystem>().setProvider(std::make_unique<ScriptedAdsProvider>());
    EXPECT_FALSE(ad->canShowAd());
    // No assertion follows: the test passes if show() and the tick get by without the provider.
    ad->show();
    scene.tick();
}

}  // namespace
}  // namespace carom

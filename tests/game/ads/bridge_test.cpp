/*
 * Runs a Bridge in a real scene against a scripted ads provider, where the test decides when a
 * load is filled or fails and when an ad closes. Scripted events are followed by a tick before
 * their effect on the bridge is checked, while calls on the bridge itself are often checked at
 * once. Show requests start a delayed reload, which the tests reach by counting ticks. The current
 * bridge, the banner and the lock switch are static, so they are shared by all bridges.
 */
#include <gtest/gtest.h>

#include "tests/game/ads/bridge_fixture.h"

namespace carom {
namespace {

// 0.15 s of ticks: the reload after a show request runs on the ninth tick.
constexpr int kReloadTicks = 9;

using BridgeTest = BridgeFixture;

TEST_F(BridgeTest, FirstFrameConfiguresTheSdkThenInitialisesAndRequestsBothAds) {
    makeBridge();
    // Waiting for the first frame matters: makeBridge sets the lock and the unit identifiers only
    // after the component has been added.
    EXPECT_TRUE(ads->loads().empty()) << "nothing before the first frame";
    scene.tick();
    EXPECT_EQ(ads->requestConfiguration().tagForUnderAgeOfConsent, ConsentTag::True);
    EXPECT_TRUE(ads->raisesEventsOnMainThread());
    EXPECT_EQ(ads->initializeCount(), 1);
    ASSERT_EQ(ads->loads().size(), 2u);
    EXPECT_EQ(ads->loads()[0].format, AdFormat::Interstitial);
    EXPECT_EQ(ads->loads()[0].unitId, "unit-interstitial");
    EXPECT_EQ(ads->loads()[1].format, AdFormat::Rewarded);
    EXPECT_EQ(ads->loads()[1].unitId, "unit-rewarded");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"RequestInterstitial", "RequesRewarVideo"}));
}

TEST_F(BridgeTest, InitialisationLogsEachAdapterThenSuccessOrAFailureLine) {
    makeBridge();
    scene.tick();
    log.clear();
    InitializationStatus status;
    status.adapters["HouseAds"] = AdapterStatus{AdapterState::Ready, ""};
    // An adapter that is not ready does not turn the outcome into a failure: the success line
    // still follows, and the adapter's description is not logged.
    status.adapters["Network"] = AdapterStatus{AdapterState::NotReady, "timed out"};
    ads->completeInitialization(status);
    scene.tick();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Adapter HouseAds is Ready",
                                                     "Adapter Network is NotReady", "Ads SDK initialised."}));
}

TEST_F(BridgeTest, AnInitialisationWithNoStatusLogsAnError) {
    makeBridge();
    scene.tick();
    log.clear();
    ads->completeInitialization(std::nullopt);
    scene.tick();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Ads SDK failed to initialise."});
}

TEST_F(BridgeTest, ALockedBridgeGrantsRewardsAtOnceAndLoadsNothing) {
    Bridge& bridge = makeBridge(true);
    scene.tick();
    EXPECT_EQ(ads->requestConfiguration().tagForUnderAgeOfConsent, ConsentTag::True) << "still configured";
    int granted = 0;
    bridge.ShowReward([&] { ++granted; });
    // Checked without a tick in between, so the reward must be granted inside the call.
    EXPECT_EQ(granted, 1);
    log.clear();
    bridge.ShowInterstitial(InterstitialPosition::ShowWinPopup);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ShoWinterstitial", "ShowWinPopup"}));
    EXPECT_EQ(bridge.ShowPosition, InterstitialPosition::ShowWinPopup);
    bridge.RequestBanner();
    bridge.RequestInterstitial();
    bridge.RequestRewardVideo();
    // Well past the first frame and the nine ticks of a reload, so a load that was merely delayed
    // would show up in the checks below.
    ticks(60);
    EXPECT_TRUE(ads->loads().empty());
    EXPECT_EQ(ads->initializeCount(), 0);
    EXPECT_EQ(Bridge::bannerView, nullptr);
    EXPECT_EQ(bridge.interstitial, nullptr);
    EXPECT_EQ(bridge.rewardedAd, nullptr);
}

TEST_F(BridgeTest, TheNoAdsSwitchLocksBridgesBeforeTheirFirstFrame) {
    // Must be set before the bridge is made. makeBridge leaves isLock alone unless asked to lock,
    // so the value checked below comes from this switch; the fixture's destructor turns it off
    // again.
    Bridge::startLocked = true;
    Bridge& bridge = makeBridge();
    EXPECT_TRUE(bridge.isLock);
    ticks(20);
    EXPECT_TRUE(ads->loads().empty());
}

TEST_F(BridgeTest, ARewardWithNoVideoLoadedGrantsNothingAndReloadsAfterAPause) {
    Bridge& bridge = makeBridge();
    scene.tick();
    // Empties the rewarded slot: the load made on the first frame is the only one so far, and it
    // fails.
    ads->fail(AdFormat::Rewarded);
    scene.tick();
    log.clear();
    int granted = 0;
    bridge.ShowReward([&] { ++granted; });
    EXPECT_EQ(log.lines(), std::vector<std::string>{"ShowReward"});
    EXPECT_EQ(ads->showCount(AdFormat::Rewarded), 0);
    // Stops one tick short: after eight ticks the count is still the first frame's 1, and the
    // ninth makes it 2.
    ticks(kReloadTicks - 1);
    EXPECT_EQ(ads->loadCount(AdFormat::Rewarded), 1);
    scene.tick();
    EXPECT_EQ(ads->loadCount(AdFormat::Rewarded), 2);
    EXPECT_TRUE(log.contains("RequesRewarVideo"));
    EXPECT_EQ(granted, 0);
}

TEST_F(BridgeTest, ARewardWithAVideoLoadedIsGrantedBeforeTheVideoIsWatched) {
    Bridge& bridge = readyBridge();
    ASSERT_TRUE(bridge.rewardedAd);
    log.clear();
    int granted = 0;
    bridge.ShowReward([&] { ++granted; });
    EXPECT_EQ(granted, 1) << "granted as the video starts";
    EXPECT_EQ(ads->showCount(AdFormat::Rewarded), 1);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ShowReward", "Showing rewarded ad."}));
    // The provider's own reward event comes after the callback has already run, so it must not run
    // the callback a second time.
    ads->earnReward(AdReward{5, "coins"});
    ads->close(AdFormat::Rewarded);
    scene.tick();
    EXPECT_TRUE(log.contains("Rewarded ad granted a reward: 5 coins"));
    EXPECT_EQ(granted, 1) << "the reward event only logs";
}

TEST_F(BridgeTest, TheReloadLeavesAVideoOnScreenUntilItClosesAndTheBannerReturns) {
    Bridge& bridge = readyBridge();
    bridge.RequestBanner();
    ads->fill(AdFormat::Banner);
    scene.tick();
    // Keeps the ad reachable for the checks below, as the bridge lets go of its own pointer when
    // it reloads.
    std::shared_ptr<RewardedAd> shown = bridge.rewardedAd;
    // A missing callback must be accepted, and the video is shown all the same.
    bridge.ShowReward(nullptr);
    EXPECT_FALSE(Bridge::bannerView->isVisible());
    ticks(kReloadTicks);
    EXPECT_EQ(bridge.rewardedAd, nullptr);
    // This is the reload's request; the load from the first frame was already filled by
    // readyBridge.
    EXPECT_EQ(ads->pendingLoads(AdFormat::Rewarded), 1);
    EXPECT_FALSE(shown->destroyed()) << "the video is still playing";
    log.clear();
    ads->earnReward(AdReward{2.5, "ammo"});
    ads->close(AdFormat::Rewarded);
    scene.tick();
    EXPECT_TRUE(log.contains("Rewarded ad granted a reward: 2.5 ammo"));
    EXPECT_TRUE(Bridge::bannerView->isVisible());
    EXPECT_TRUE(shown->destroyed());
}

TEST_F(BridgeTest, AnInterstitialHidesTheBannerAndTheSlotIsRefilledAfterItCloses) {
    Bridge& bridge = readyBridge();
    bridge.RequestBanner();
    ads->fill(AdFormat::Banner);
    scene.tick();
    std::shared_ptr<InterstitialAd> shown = bridge.interstitial;
    log.clear();
    bridge.ShowInterstitial(InterstitialPosition::RePlayClick);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ShoWinterstitial", "RePlayClick"}));
    EXPECT_EQ(bridge.ShowPosition, InterstitialPosition::RePlayClick);
    EXPECT_EQ(ads->showCount(AdFormat::Interstitial), 1);
    EXPECT_FALSE(Bridge::bannerView->isVisible());
    // The reload runs while the interstitial is still open, so the new request must not destroy
    // the ad on screen; that happens only once it closes.
    ticks(kReloadTicks);
    EXPECT_EQ(ads->loadCount(AdFormat::Interstitial), 2);
    EXPECT_TRUE(log.contains("RequestInterstitial"));
    ads->close(AdFormat::Interstitial);
    scene.tick();
    EXPECT_TRUE(Bridge::bannerView->isVisible());
    EXPECT_TRUE(shown->destroyed());
    ads->fill(AdFormat::Interstitial);
    scene.tick();
    ASSERT_TRUE(bridge.interstitial);
    // The slot must hold the newly loaded ad, not the one that has been shown and destroyed.
    EXPECT_NE(bridge.interstitial, shown);
    EXPECT_TRUE(bridge.interstitial->canShowAd());
}

TEST_F(BridgeTest, AnInterstitialRequestWithNoneLoadedShowsNothingAndRetriesTheLoad) {
    Bridge& bridge = makeBridge();
    scene.tick();
    ads->fail(AdFormat::Interstitial);
    scene.tick();
    EXPECT_EQ(bridge.interstitial, nullptr) << "a failed load is dropped";
    bridge.ShowInterstitial(InterstitialPosition::ShowFailedPopup);
    ticks(kReloadTicks);
    EXPECT_EQ(ads->showCount(AdFormat::Interstitial), 0);
    EXPECT_EQ(ads->loadCount(AdFormat::Interstitial), 2);
}

TEST_F(BridgeTest, ALoadThatOverlapsANewerRequestHasItsAdDestroyedWhenReplaced) {
    Bridge& bridge = makeBridge();
    scene.tick();
    bridge.ShowInterstitial(InterstitialPosition::SelectLevelClick);
    ticks(kReloadTicks);
    // The first frame's load was never answered and the reload has added another, so two are under
    // way for one slot.
    ASSERT_EQ(ads->pendingLoads(AdFormat::Interstitial), 2);
    ads->fill(AdFormat::Interstitial);
    scene.tick();
    // Held so that the test can still ask about the first ad after the second fill has pushed it
    // out of the slot.
    std::shared_ptr<InterstitialAd> first = bridge.interstitial;
    ads->fill(AdFormat::Interstitial);
    scene.tick();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->destroyed());
    EXPECT_NE(bridge.interstitial, first);
}

TEST_F(BridgeTest, ASecondBridgeRemovesItsEntityAndStartsNothing) {
    Bridge& first = makeBridge();
    scene.tick();
    Bridge& second = makeBridge();
    EXPECT_EQ(Bridge::instance, &first);
    // The duplicate is marked for removal as soon as it is added, before any tick, so it never
    // gets a first frame in which to request ads.
    EXPECT_TRUE(second.entity().removing());
    // Taken while the entity still exists; after the next tick the reference to the second bridge
    // must not be used, but the handle can be tested.
    EntityHandle gone = second.entity().handle();
    scene.tick();
    EXPECT_FALSE(gone);
    EXPECT_EQ(Bridge::instance, &first);
    EXPECT_EQ(ads->loads().size(), 2u);
}

TEST_F(BridgeTest, TheBridgeOutlivesTheScreenItCameWith) {
    Entity& screen = scene.createEntity("Screen");
    Bridge& bridge = makeBridge(false, &screen);
    // The bridge was created under the screen and has already left it, which is why destroying the
    // screen below does not take it along.
    EXPECT_EQ(bridge.entity().parent(), nullptr);
    scene.destroy(screen);
    scene.tick();
    EXPECT_EQ(Bridge::instance, &bridge);
    // The two loads show that the bridge still had its first frame, in the same tick that removed
    // the screen.
    EXPECT_EQ(ads->loads().size(), 2u);
}

TEST_F(BridgeTest, ARemovedBridgeDestroysItsAdsAndIgnoresLateLoads) {
    Bridge& bridge = readyBridge();
    bridge.RequestBanner();
    // These copies outlive the bridge, so the test can see that the ads were destroyed and not
    // just forgotten.
    std::shared_ptr<BannerView> banner = Bridge::bannerView;
    std::shared_ptr<InterstitialAd> inter = bridge.interstitial;
    // Both shows leave an ad open and a reload waiting, so the removal happens with as much
    // unfinished work as possible.
    bridge.ShowInterstitial(InterstitialPosition::ShowWinPopup);
    bridge.ShowReward(nullptr);
    scene.destroy(bridge.entity());
    scene.tick();
    EXPECT_EQ(Bridge::instance, nullptr);
    EXPECT_EQ(Bridge::bannerView, nullptr);
    EXPECT_TRUE(banner->destroyed());
    EXPECT_TRUE(inter->destroyed());
    ticks(kReloadTicks);
    EXPECT_EQ(ads->loadCount(AdFormat::Interstitial), 1) << "its reloads died with it";
    // Late events for ads whose bridge is gone. Nothing is checked after them: the point is that
    // no callback may reach the removed object.
    ads->fill(AdFormat::Banner);
    ads->close(AdFormat::Interstitial);
    ads->close(AdFormat::Rewarded);
    scene.tick();
}

TEST_F(BridgeTest, ALoadCompletingAfterTheBridgeIsGoneReachesNothing) {
    Bridge& bridge = makeBridge();
    scene.tick();
    scene.destroy(bridge.entity());
    scene.tick();
    // Both loads were requested by the bridge on its first frame and are answered only now, so
    // their callbacks must cope with its absence.
    ads->fill(AdFormat::Interstitial);
    ads->fill(AdFormat::Rewarded);
    scene.tick();
    EXPECT_EQ(Bridge::instance, nullptr);
}

TEST_F(BridgeTest, ANewBannerReplacesTheOldAtTheBottomInTheStandardSize) {
    Bridge& bridge = makeBridge();
    // Called before this bridge has requested a banner, so neither call may rely on there being
    // one.
    bridge.ShowBanner();
    bridge.HideBanner();
    bridge.RequestBanner();
    std::shared_ptr<BannerView> first = Bridge::bannerView;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->unitId(), "unit-banner");
    EXPECT_EQ(first->size(), AdSize::banner());
    EXPECT_EQ(first->position(), AdPosition::Bottom);
    // No tick has run yet: unlike the two loads of the first frame, a banner is requested at once.
    EXPECT_EQ(ads->pendingLoads(AdFormat::Banner), 1);
    bridge.RequestBanner();
    EXPECT_TRUE(first->destroyed());
    EXPECT_NE(Bridge::bannerView, first);
}

TEST_F(BridgeTest, TheInertOperationsDoNothing) {
    Bridge& bridge = readyBridge();
    const std::size_t loads = ads->loads().size();
    log.clear();
    bridge.ListenToAdEvents();
    bridge.ShowCrossAds(nullptr, 1.0f);
    bridge.HideCrossAds();
    bridge.ReloadVideo();
    EXPECT_TRUE(bridge.isAvailableVideoAds());
    // Long enough for a delayed reload to run, had one of these calls started it.
    ticks(kReloadTicks);
    EXPECT_EQ(ads->loads().size(), loads);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(Bridge::TIMEOUT, std::chrono::hours(4));
}

}  // namespace
}  // namespace carom

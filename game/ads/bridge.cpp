/*
 * Runs the game's banner, interstitial and rewarded ads through a single surviving instance. A
 * request loads an ad into its slot through whenLoaded; showing it adds a second reference in an
 * on-screen pointer. A delayed reload can then empty the slot while the ad still plays, and its
 * closed or failed event releases it and brings the banner back. isLock holds back requests and
 * shows, and the level events only write log lines.
 */
#include "game/ads/bridge.h"

#include <charconv>
#include <string>

#include "engine/ads/ads_system.h"
#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/util/task_util.h"

namespace carom {

namespace {

// Empties a slot for a reload. An ad on screen is left alive until it closes: destroying it would
// cut a video off 0.15 s in and its closed event (which brings the banner back) would never come.
template <class Ad>
void emptySlot(std::shared_ptr<Ad>& slot, const std::shared_ptr<Ad>& onScreen) {
    if (slot && slot != onScreen) slot->destroy();
    slot.reset();
}

// The ad on screen closed or failed to show: it is done with, unless its slot still holds it
// (then the coming reload destroys it).
template <class Ad>
void finishShow(const std::shared_ptr<Ad>& ad, const std::shared_ptr<Ad>& slot,
                std::shared_ptr<Ad>& onScreen) {
    // `ad` is null when the weak pointer in the event handler has expired.
    if (!ad || ad != onScreen) return;
    onScreen.reset();
    if (ad != slot) ad->destroy();
}

// The shortest text that reads back as the same number: 1, 2.5.
std::string amountText(double amount) {
    // to_chars writes no terminating zero, so the string's end comes from the returned pointer.
    // The shortest form of a double fits well within 32 characters.
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, amount).ptr);
}

// Pads to two digits: 7 gives "07", 12 gives "12".
std::string levelText(int lv) { return (lv < 10 ? "0" : "") + std::to_string(lv); }

void logInitialization(const std::optional<InitializationStatus>& status) {
    if (!status) {
        Log::line("Ads SDK failed to initialise.");
        return;
    }
    for (const auto& [name, adapter] : status->adapters)
        Log::line("Adapter " + name + " is " + adapterStateName(adapter.state));
    Log::line("Ads SDK initialised.");
}

}  // namespace

void Bridge::onCreated() {
    // A second instance removes its own entity and leaves before it touches any shared state.
    if (instance && instance != this) {
        scene().destroy(entity());
        return;
    }
    instance = this;
    // Can only turn the lock on; a lock that is already set stays.
    if (startLocked) isLock = true;
    if (const Assets* assets = Assets::current()) units = AdUnitIds::fromSettings(assets->settings());
    // As a root, the entity no longer depends on the parent it was created under.
    entity().setParent(nullptr, true);
}

void Bridge::onStart() {
    AdsProvider& ads = sdk();
    RequestConfiguration configuration;
    configuration.tagForUnderAgeOfConsent = ConsentTag::True;
    ads.setRequestConfiguration(configuration);
    // Load and close callbacks change the slots and the banner, so they have to arrive on the main
    // thread.
    ads.setRaiseEventsOnMainThread(true);
    // A locked start still sets the configuration, but neither initialises the SDK nor loads an
    // ad.
    if (isLock) return;
    ads.initialize(logInitialization);
    RequestInterstitial();
    RequestRewardVideo();
}

void Bridge::onRemoved() {
    // A duplicate turned away in onCreated must not clear the pointer to the survivor.
    if (instance != this) return;
    // After a reload the ad on screen is no longer the one in the slot, so both references are
    // gone through.
    for (const auto& ad : {interstitial, interstitialOnScreen_})
        if (ad) ad->destroy();
    for (const auto& ad : {rewardedAd, rewardedOnScreen_})
        if (ad) ad->destroy();
    if (bannerView) bannerView->destroy();
    bannerView.reset();
    instance = nullptr;
}

AdsProvider& Bridge::sdk() { return scene().system<AdsSystem>().sdk(); }

void Bridge::RequestBanner() {
    if (isLock) return;
    // One banner at a time: the old one is destroyed before its replacement is created.
    if (bannerView) bannerView->destroy();
    bannerView = sdk().createBanner(units.banner, AdSize::banner(), AdPosition::Bottom);
    bannerView->load(AdRequest{});
}

void Bridge::ShowBanner() {
    if (!isLock && bannerView) bannerView->show();
}

void Bridge::HideBanner() {
    if (!isLock && bannerView) bannerView->hide();
}

// Builds the callback for a load. It captures the slot and on-screen pointer by reference, both
// members of this object, so one body serves interstitial and rewarded ads.
template <class Ad>
std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> Bridge::whenLoaded(
    std::shared_ptr<Ad>& slot, std::shared_ptr<Ad>& onScreen) {
    return [this, self = entity().handle(), &slot, &onScreen](std::shared_ptr<Ad> ad,
                                                              std::optional<AdError> error) {
        if (!ad) return;  // a failed load is dropped
        // The load may finish after the entity is gone. The handle is tested before `this` or a
        // slot is used, and the late ad is destroyed.
        if (error || !self) {
            ad->destroy();
            return;
        }
        // A load that overlapped a newer request still arrives: the ad it replaces is destroyed.
        emptySlot(slot, onScreen);
        // The ad holds these handlers, so a shared pointer inside them would keep it alive for
        // good.
        std::weak_ptr<Ad> weak = ad;
        ad->closed += [this, weak, &slot, &onScreen] {
            ShowBanner();
            finishShow(weak.lock(), slot, onScreen);
        };
        // A failed show needs the same clean-up as a closed one, since the banner was hidden for
        // it.
        ad->failedToShow += [this, weak, &slot, &onScreen](const AdError&) {
            ShowBanner();
            finishShow(weak.lock(), slot, onScreen);
        };
        slot = std::move(ad);
    };
}

void Bridge::RequestInterstitial() {
    if (isLock) return;
    // Emptied at once, so canShowAd() is not asked of an old ad while the new one loads.
    emptySlot(interstitial, interstitialOnScreen_);
    Log::line("RequestInterstitial");
    sdk().loadInterstitial(units.interstitial, AdRequest{}, whenLoaded(interstitial, interstitialOnScreen_));
}

void Bridge::ShowInterstitial(InterstitialPosition showAtPosition) {
    Log::line("ShoWinterstitial");
    ShowPosition = showAtPosition;
    Log::line(interstitialPositionName(showAtPosition));
    if (isLock) return;
    if (interstitial && interstitial->canShowAd()) {
        // The banner is hidden and the on-screen pointer set before show(), so a failure event
        // raised during the call finds both in place to undo.
        HideBanner();
        interstitialOnScreen_ = interstitial;
        interstitial->show();
    }
    // Scheduled even when no ad was ready. A failed load is dropped without a retry, so this is
    // what fills the slot again.
    TaskUtil::Delay(*this, [this] { RequestInterstitial(); }, kReloadDelay);
}

void Bridge::RequestRewardVideo() {
    if (isLock) return;
    emptySlot(rewardedAd, rewardedOnScreen_);
    Log::line("RequesRewarVideo");
    sdk().loadRewarded(units.rewarded, AdRequest{}, whenLoaded(rewardedAd, rewardedOnScreen_));
}

void Bridge::ShowReward(Callback<> action) {
    Log::line("ShowReward");
    // While locked, the action runs at once and no ad is shown.
    if (isLock) {
        action();
        return;
    }
    // When no ad is ready the action is not called, so callers cannot count on it; only the reload
    // below follows.
    if (rewardedAd && rewardedAd->canShowAd()) {
        Log::line("Showing rewarded ad.");
        // Keeps the ad alive when the delayed request empties the slot during a long video.
        rewardedOnScreen_ = rewardedAd;
        rewardedAd->show([](const AdReward& reward) {
            Log::line("Rewarded ad granted a reward: " + amountText(reward.amount) + " " + reward.type);
        });
        HideBanner();
        action();
    }
    TaskUtil::Delay(*this, [this] { RequestRewardVideo(); }, kReloadDelay);
}

// Like the three below, writes one log line and works whether or not ads are locked.
void Bridge::SendEventLoadLevel(int lv) { Log::line("Load " + levelText(lv)); }

void Bridge::SendEventCompleteLevel(int lv) { Log::line("Complete " + levelText(lv)); }

void Bridge::SendEventFailedLevel(int lv) { Log::line("Failed " + levelText(lv)); }

void Bridge::SendEventWatchHintLevel(int lv) { Log::line("Watch Hint " + levelText(lv)); }

}  // namespace carom

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/ads/banner_view.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_ad.h"
#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "game/ads/ad_unit_ids.h"
#include "game/ads/interstitial_position.h"

namespace carom {

class AdsProvider;
class Entity;

// The game's single entry point to the ads SDK: keeps one interstitial and one rewarded video
// loaded, shows them when the game flow asks, hides and re-shows the banner around them, and
// writes the level events to the log. It lives for the whole run; a second copy removes its entity.
class Bridge : public Component {
public:
    // The live bridge, or nullptr.
    static inline Bridge* instance = nullptr;
    // The current banner, or none.
    static inline std::shared_ptr<BannerView> bannerView;
    // Four hours. No operation consults it: the bridge caps nothing by time.
    static constexpr std::chrono::hours TIMEOUT{4};
    // Seconds from a show request to the reload of that slot.
    static constexpr float kReloadDelay = 0.15f;
    // Every bridge created while this is set starts locked (the --no-ads switch: set it before the
    // first screen is built).
    static inline bool startLocked = false;

    // The loaded interstitial and rewarded video, or none.
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewardedAd;
    // Editor switch: load and show nothing, and grant rewards at once.
    bool isLock = false;
    // The position of the latest interstitial request; it is only logged.
    InterstitialPosition ShowPosition = InterstitialPosition::LoadLevel;
    // Read from the project settings when created, if the app has set the loader.
    AdUnitIds units;

    // If a bridge exists already, removes this entity. Otherwise becomes `instance` and moves its
    // entity to the top level, so that removing a screen leaves the bridge alive.
    void onCreated() override;
    // Configures the SDK and, unless locked, initialises it and requests both ads at once.
    void onStart() override;
    // Destroys every ad it holds, so that their late events reach nothing, and clears the singletons.
    void onRemoved() override;

    // Replaces the banner with a new standard one at the bottom of the screen and loads it.
    void RequestBanner();
    // Nothing when locked or without a banner.
    void ShowBanner();
    void HideBanner();

    // Destroys the current interstitial and loads a new one.
    void RequestInterstitial();
    // Shows the loaded interstitial if it can be shown; either way reloads 0.15 s later.
    void ShowInterstitial(InterstitialPosition showAtPosition);
    // Destroys the current rewarded video and loads a new one.
    void RequestRewardVideo();
    // With a video ready: shows it and grants `action` at once, before it is watched. With none:
    // grants nothing. Either way reloads 0.15 s later. Locked: grants `action` at once, nothing else.
    void ShowReward(Callback<> action);

    // Whether a full-screen ad (interstitial or rewarded video) is on screen now.
    bool adOnScreen() const { return interstitialOnScreen_ || rewardedOnScreen_; }

    // Level events: one log line each, "Load 07", "Complete 12", "Failed 03", "Watch Hint 10".
    static void SendEventLoadLevel(int lv);
    static void SendEventCompleteLevel(int lv);
    static void SendEventFailedLevel(int lv);
    static void SendEventWatchHintLevel(int lv);

    // Kept for the game flow's calls; they do nothing.
    void ListenToAdEvents() {}
    void ShowCrossAds(Entity* /*container*/, float /*delayShow*/) {}
    void HideCrossAds() {}
    void ReloadVideo() {}
    bool isAvailableVideoAds() const { return true; }

private:
    AdsProvider& sdk();
    // The completion of a load into `slot`: a loaded ad gets the closed and failed-to-show handlers.
    template <class Ad>
    std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> whenLoaded(
        std::shared_ptr<Ad>& slot, std::shared_ptr<Ad>& onScreen);

    // The ads on screen: a reload empties their slot but leaves them alive until they close.
    std::shared_ptr<InterstitialAd> interstitialOnScreen_;
    std::shared_ptr<RewardedAd> rewardedOnScreen_;
};

}  // namespace carom

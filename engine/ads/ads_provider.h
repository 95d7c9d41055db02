#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_event_queue.h"
#include "engine/ads/ad_host.h"
#include "engine/ads/banner_view.h"
#include "engine/ads/initialization_status.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/request_configuration.h"
#include "engine/ads/rewarded_ad.h"

namespace carom {

// Gets the adapters' states, or nothing when initialisation failed.
using InitializationCompletion = std::function<void(const std::optional<InitializationStatus>& status)>;
// Gets the loaded ad and no error, or no ad and the error.
using InterstitialLoadCompletion =
    std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;
using RewardedLoadCompletion =
    std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

// The ads SDK as the game sees it. Every call is made on the main thread and returns at once; what
// it leads to (completions, ad events) is queued and raised by step(), inside the tick, never inside
// a call. A subclass decides when loads end and how ads are presented.
class AdsProvider : private AdHost {
public:
    // One load as the provider sees it.
    struct LoadRequest {
        std::uint64_t id = 0;
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
    };

    AdsProvider();
    ~AdsProvider() override;
    AdsProvider(const AdsProvider&) = delete;
    AdsProvider& operator=(const AdsProvider&) = delete;

    // Starts the SDK; `onDone` runs in a later tick.
    void initialize(InitializationCompletion onDone);
    // Applies to every request made afterwards.
    void setRequestConfiguration(const RequestConfiguration& configuration);
    const RequestConfiguration& requestConfiguration() const { return configuration_; }
    // Asks for events on the main thread. Our providers have no threads: their events always come
    // inside the tick, whatever the switch says; it is kept for callers written against the SDK.
    void setRaiseEventsOnMainThread(bool onMainThread) { mainThread_ = onMainThread; }
    bool raisesEventsOnMainThread() const { return mainThread_; }
    // Loads one advertisement; `onDone` runs in a later tick. An empty unit identifier fails.
    void loadInterstitial(const std::string& unitId, const AdRequest& request,
                          InterstitialLoadCompletion onDone);
    void loadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoadCompletion onDone);
    // A new banner, empty until loaded.
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position);

    // Once per tick (AdsSystem calls it): the provider advances one tick, then every event queued
    // before the call is raised. Never call it from inside an ad event.
    void step();

protected:
    // Initialisation began; answer with finishInitialization (in this tick or a later one).
    virtual void onInitialize() = 0;
    // A load began; answer with fillLoad or failLoad.
    virtual void onLoadStarted(const LoadRequest& request) = 0;
    // An ad went on screen (its opened event is queued); answer with closeShow, and for a rewarded
    // ad with rewardShow first if the player earned it.
    virtual void onShowStarted(std::uint64_t showId, AdFormat format) = 0;
    // Once per tick, before the queued events are raised.
    virtual void advance() {}

    void finishInitialization(const std::optional<InitializationStatus>& status);
    // End a pending load; false when no load of that id waits.
    bool fillLoad(std::uint64_t loadId);
    bool failLoad(std::uint64_t loadId, const AdError& error);
    // Grants a rewarded show its reward, once; false when it is not a rewarded ad on screen or was rewarded.
    bool rewardShow(std::uint64_t showId, const AdReward& reward);
    // Reports what a show earned; false when it is not on screen.
    bool payShow(std::uint64_t showId, const AdValue& value);
    // The ad left the screen; false when it was not on it.
    bool closeShow(std::uint64_t showId);

private:
    struct PendingLoad {
        std::function<void()> fill;
        std::function<void(const AdError&)> fail;
    };
    struct Show {
        std::weak_ptr<FullScreenAd> ad;
        RewardHandler onEarned;
        bool rewarded = false;
    };
    void present(const std::shared_ptr<FullScreenAd>& ad, RewardHandler onEarned) override;
    void loadBanner(const std::shared_ptr<BannerView>& banner) override;
    template <class Ad, class Completion>
    PendingLoad fullScreenLoad(const std::string& unitId, Completion onDone);
    void startLoad(AdFormat format, const std::string& unitId, PendingLoad load);
    // Queues `raise` for the ad; dropped if by then the ad is gone or destroyed.
    void postFor(const std::shared_ptr<FullScreenAd>& ad, std::function<void(FullScreenAd&)> raise);

    std::shared_ptr<AdHost> self_;  // ads hold it weakly, so it expires with the provider
    AdEventQueue events_;
    RequestConfiguration configuration_;
    bool mainThread_ = false;
    std::vector<InitializationCompletion> initializing_;
    std::map<std::uint64_t, PendingLoad> loads_;
    std::map<std::uint64_t, Show> shows_;
    std::uint64_t nextId_ = 1;
};

}  // namespace carom

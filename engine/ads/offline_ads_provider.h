#pragma once

#include <memory>
#include <vector>

#include "engine/ads/ad_presenter.h"
#include "engine/ads/ads_provider.h"
#include "engine/core/random.h"

namespace carom {

// How the offline provider behaves.
struct OfflineAdsConfig {
    // Steps (ticks) from a load to its completion: 30 is half a second.
    int loadTicks = 30;
    // The share of loads that get an ad (0 to 1); the others fail with no fill.
    float fillRate = 1.0f;
    // What a watched rewarded house ad grants.
    AdReward reward{1, "reward"};
};

// The desktop's ads: no network, house advertisements only. Loads end after a fixed number of
// ticks, filled or not by the scene's random source (the same seed gives the same fills; a fill
// rate of 0 or 1 draws nothing from it). Shows go to the presenter and earn nothing.
class OfflineAdsProvider final : public AdsProvider {
public:
    static constexpr const char* kAdapterName = "OfflineHouseAds";

    OfflineAdsProvider(Random& random, OfflineAdsConfig config, std::unique_ptr<AdPresenter> presenter);
    // Swaps the presenter (the interface puts its widgets here); call while no ad is on screen.
    void setPresenter(std::unique_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }
    const OfflineAdsConfig& config() const { return config_; }

private:
    struct Countdown {
        std::uint64_t loadId;
        int ticksLeft;
        bool fills;
    };
    void onInitialize() override;
    void onLoadStarted(const LoadRequest& request) override;
    void onShowStarted(std::uint64_t showId, AdFormat format) override;
    void advance() override;
    bool drawFill();

    Random& random_;
    OfflineAdsConfig config_;
    std::unique_ptr<AdPresenter> presenter_;
    std::vector<Countdown> countdowns_;
};

}  // namespace carom

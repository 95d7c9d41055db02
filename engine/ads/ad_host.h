#pragma once

#include <functional>
#include <memory>

#include "engine/ads/ad_types.h"

namespace carom {

class BannerView;
class FullScreenAd;

using RewardHandler = std::function<void(const AdReward&)>;

// What an ad object asks of the provider that made it. Ads hold it weakly: once the provider is
// gone they can no longer load or show. The game never calls it.
class AdHost {
public:
    virtual ~AdHost() = default;
    // Puts a loaded full-screen ad on screen (or raises failed-to-show); raises nothing inside the call.
    virtual void present(const std::shared_ptr<FullScreenAd>& ad, RewardHandler onEarned) = 0;
    // Starts loading a banner; its loaded or load-failed event comes in a later tick.
    virtual void loadBanner(const std::shared_ptr<BannerView>& banner) = 0;
};

}  // namespace carom

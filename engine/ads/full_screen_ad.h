#pragma once

#include <memory>
#include <string>

#include "engine/ads/ad_host.h"
#include "engine/ads/ad_types.h"
#include "engine/core/callback.h"

namespace carom {

// A loaded interstitial or rewarded advertisement. It can be shown once. Its events are raised
// inside the tick, never inside a call to it, and stop for good once it is destroyed.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // The ad covered the screen.
    Callback<> opened;
    // The player closed it.
    Callback<> closed;
    // It was asked to show but could not.
    Callback<const AdError&> failedToShow;
    // Its impression earned this much.
    Callback<const AdValue&> paid;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    // Loaded, not shown yet, not destroyed, and its provider is still there.
    bool canShowAd() const;
    bool destroyed() const { return destroyed_; }
    // Lets go of the ad: no event is raised for it any more and its handlers are dropped. An ad on
    // screen stays there until the player closes it. Destroying twice does nothing.
    void destroy();

protected:
    FullScreenAd(AdFormat format, std::string unitId, std::weak_ptr<AdHost> host);
    void present(RewardHandler onEarned);

private:
    friend class AdsProvider;
    AdFormat format_;
    std::string unitId_;
    std::weak_ptr<AdHost> host_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace carom

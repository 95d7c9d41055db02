/*
 * Tracks whether a loaded ad may still be shown and forwards shows to a weakly held host.
 */
#include "engine/ads/full_screen_ad.h"

namespace carom {

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId, std::weak_ptr<AdHost> host)
    : format_(format), unitId_(std::move(unitId)), host_(std::move(host)) {}

bool FullScreenAd::canShowAd() const { return !shown_ && !destroyed_ && !host_.expired(); }

void FullScreenAd::destroy() {
    destroyed_ = true;
    opened = nullptr;
    closed = nullptr;
    failedToShow = nullptr;
    paid = nullptr;
}

// Does not consult canShowAd(). If the host is gone, nothing is raised and `onEarned` is dropped.
void FullScreenAd::present(RewardHandler onEarned) {
    if (auto host = host_.lock()) host->present(shared_from_this(), std::move(onEarned));
}

}  // namespace carom

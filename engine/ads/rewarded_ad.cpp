/*
 * Supplies the rewarded format and passes the caller's reward handler on with the show.
 */
#include "engine/ads/rewarded_ad.h"

namespace carom {

RewardedAd::RewardedAd(std::string unitId, std::weak_ptr<AdHost> host)
    : FullScreenAd(AdFormat::Rewarded, std::move(unitId), std::move(host)) {}

void RewardedAd::show(RewardHandler onEarned) { present(std::move(onEarned)); }

}  // namespace carom

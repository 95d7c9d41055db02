/*
 * Supplies the interstitial format and shows without a reward handler, as nothing is earned.
 */
#include "engine/ads/interstitial_ad.h"

namespace carom {

InterstitialAd::InterstitialAd(std::string unitId, std::weak_ptr<AdHost> host)
    : FullScreenAd(AdFormat::Interstitial, std::move(unitId), std::move(host)) {}

void InterstitialAd::show() { present(nullptr); }

}  // namespace carom

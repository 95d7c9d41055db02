/*
 * Makes the offline provider on the first call to sdk() unless one was set; until a provider
 * exists, step() does nothing.
 */
#include "engine/ads/ads_system.h"

#include "engine/ads/headless_ad_presenter.h"
#include "engine/ads/offline_ads_provider.h"

namespace carom {

AdsProvider& AdsSystem::sdk() {
    if (!provider_)
        provider_ = std::make_unique<OfflineAdsProvider>(scene_.random(), OfflineAdsConfig{},
                                                         std::make_unique<HeadlessAdPresenter>());
    return *provider_;
}

void AdsSystem::step(float) {
    if (provider_) provider_->step();
}

}  // namespace carom

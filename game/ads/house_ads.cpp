/*
 * Builds the presenter that draws the ads first, then moves it into an offline provider, which the
 * scene's ads system owns from then on along with its presenter.
 */
#include "game/ads/house_ads.h"

#include <memory>

#include "engine/ads/ads_system.h"
#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/ui/house_ad_presenter.h"
#include "game/ads/offline_ads_settings.h"

namespace carom {

void installHouseAds(Scene& scene, Assets& assets) {
    auto presenter = std::make_unique<HouseAdPresenter>(scene, assets, kHouseAdTemplate);
    scene.system<AdsSystem>().setProvider(std::make_unique<OfflineAdsProvider>(
        scene.random(), offlineAdsConfigFrom(assets.settings()), std::move(presenter)));
}

}  // namespace carom

#include "demo/demo_house_ad.h"

#include <optional>

#include "engine/ads/ads_system.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace carom {
namespace {

constexpr const char* kUnitId = "demo-house-ad";

// A load completion that keeps the ad in `held` and shows it, unless the demo is gone by then.
template <class Ad, class Show>
auto showOnLoad(EntityHandle self, std::shared_ptr<FullScreenAd>& held, Show show) {
    return [self, &held, show](std::shared_ptr<Ad> ad, std::optional<AdError>) {
        if (!ad || !self) return;
        held = ad;
        show(*ad);
    };
}

}  // namespace

void DemoHouseAd::onStart() {
    AdsProvider& ads = scene().system<AdsSystem>().sdk();
    if (rewarded)
        ads.loadRewarded(
            kUnitId, AdRequest{},
            showOnLoad<RewardedAd>(entity().handle(), ad_, [](RewardedAd& ad) { ad.show(nullptr); }));
    else
        ads.loadInterstitial(
            kUnitId, AdRequest{},
            showOnLoad<InterstitialAd>(entity().handle(), ad_, [](InterstitialAd& ad) { ad.show(); }));
}

void DemoHouseAd::onRemoved() {
    if (ad_) ad_->destroy();
    ad_.reset();
}

}  // namespace carom

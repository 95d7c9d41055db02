/*
 * Answers loads from tick countdowns and hands shows to a presenter, whose callbacks report back
 * by show id. Both move only in advance(), so loads and screen time share one clock.
 */
#include "engine/ads/offline_ads_provider.h"

#include <algorithm>

#include "engine/ads/tick_countdown.h"

namespace carom {

OfflineAdsProvider::OfflineAdsProvider(Random& random, OfflineAdsConfig config,
                                       std::unique_ptr<AdPresenter> presenter)
    : random_(random), config_(std::move(config)), presenter_(std::move(presenter)) {}

void OfflineAdsProvider::onInitialize() {
    InitializationStatus status;
    status.adapters[kAdapterName] = AdapterStatus{AdapterState::Ready, "house advertisements, no network"};
    finishInitialization(status);
}

bool OfflineAdsProvider::drawFill() {
    if (config_.fillRate >= 1.0f) return true;
    if (config_.fillRate <= 0.0f) return false;
    // With a rate of 0.25, a draw of 0.1 fills and one of 0.6 does not.
    return random_.range(0.0f, 1.0f) < config_.fillRate;
}

void OfflineAdsProvider::onLoadStarted(const LoadRequest& request) {
    // The outcome is drawn when the load starts, so draws follow the order of requests.
    countdowns_.push_back(Countdown{request.id, std::max(1, config_.loadTicks), drawFill()});
}

void OfflineAdsProvider::onShowStarted(std::uint64_t showId, AdFormat format) {
    payShow(showId, AdValue{0, "USD"});
    // With no presenter the show closes at once and grants no reward.
    if (!presenter_) {
        closeShow(showId);
        return;
    }
    presenter_->show(
        format, [this, showId] { closeShow(showId); },
        [this, showId] { rewardShow(showId, config_.reward); });
}

void OfflineAdsProvider::advance() {
    for (const Countdown& c : countDownOneTick(countdowns_)) {
        if (c.fills)
            fillLoad(c.loadId);
        else
            failLoad(c.loadId, AdError{AdErrorCode::NoFill, "no house advertisement this time"});
    }
    if (presenter_) presenter_->step();
}

}  // namespace carom

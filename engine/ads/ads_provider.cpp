/*
 * Keeps the books between the game's requests and a subclass that answers them by id. Loads and
 * shows wait in two maps, with ids drawn from one counter; an answer looks its entry up and turns
 * the outcome into a closure on the event queue. step() is the one place where that queue is
 * drained. Ads and banners are held weakly here, except by a finished load's event, which owns the
 * new ad until it is delivered.
 */
#include "engine/ads/ads_provider.h"

namespace carom {

namespace {

std::shared_ptr<BannerView> liveBanner(const std::weak_ptr<BannerView>& weak) {
    auto banner = weak.lock();
    return banner && !banner->destroyed() ? banner : nullptr;
}

}  // namespace

// The deleter does nothing, since the provider's lifetime belongs to others; self_ exists just so
// that ads can hold a weak pointer that expires with it.
AdsProvider::AdsProvider() : self_(static_cast<AdHost*>(this), [](AdHost*) {}) {}

AdsProvider::~AdsProvider() = default;

void AdsProvider::initialize(InitializationCompletion onDone) {
    // Stored before onInitialize, so a subclass that finishes inside that call still finds it
    // waiting.
    if (onDone) initializing_.push_back(std::move(onDone));
    onInitialize();
}

void AdsProvider::setRequestConfiguration(const RequestConfiguration& configuration) {
    configuration_ = configuration;
}

void AdsProvider::loadInterstitial(const std::string& unitId, const AdRequest&,
                                   InterstitialLoadCompletion onDone) {
    startLoad(AdFormat::Interstitial, unitId, fullScreenLoad<InterstitialAd>(unitId, std::move(onDone)));
}

void AdsProvider::loadRewarded(const std::string& unitId, const AdRequest&, RewardedLoadCompletion onDone) {
    startLoad(AdFormat::Rewarded, unitId, fullScreenLoad<RewardedAd>(unitId, std::move(onDone)));
}

template <class Ad, class Completion>
AdsProvider::PendingLoad AdsProvider::fullScreenLoad(const std::string& unitId, Completion onDone) {
    // The ad is created when the load is filled, not when it is requested. Each load runs either
    // fill or fail, because its entry is erased before the call.
    return PendingLoad{[this, unitId, onDone] {
                           auto ad = std::make_shared<Ad>(unitId, self_);
                           events_.post([onDone, ad] {
                               if (onDone) onDone(ad, std::nullopt);
                           });
                       },
                       [this, onDone](const AdError& error) {
                           events_.post([onDone, error] {
                               if (onDone) onDone(nullptr, error);
                           });
                       }};
}

std::shared_ptr<BannerView> AdsProvider::createBanner(const std::string& unitId, AdSize size,
                                                      AdPosition position) {
    return std::make_shared<BannerView>(unitId, size, position, self_);
}

void AdsProvider::loadBanner(const std::shared_ptr<BannerView>& banner) {
    // Weak, so a pending load does not keep alive a banner the game has let go.
    std::weak_ptr<BannerView> weak = banner;
    startLoad(AdFormat::Banner, banner->unitId(),
              PendingLoad{[this, weak] {
                              events_.post([weak] {
                                  if (auto b = liveBanner(weak)) {
                                      // Set inside the event, so the banner does not count as
                                      // loaded before the tick that reports it.
                                      b->loaded_ = true;
                                      b->loaded();
                                  }
                              });
                          },
                          [this, weak](const AdError& error) {
                              events_.post([weak, error] {
                                  if (auto b = liveBanner(weak)) b->loadFailed(error);
                              });
                          }});
}

void AdsProvider::startLoad(AdFormat format, const std::string& unitId, PendingLoad load) {
    // Fails without taking an id or reaching the subclass, yet through the queue like any other
    // failure.
    if (unitId.empty()) {
        load.fail(AdError{AdErrorCode::InvalidRequest, "the ad unit identifier is empty"});
        return;
    }
    const std::uint64_t id = nextId_++;
    // Entered before onLoadStarted, so a subclass may fill or fail the load within that call.
    loads_.emplace(id, std::move(load));
    onLoadStarted(LoadRequest{id, format, unitId});
}

void AdsProvider::step() {
    // Advancing first lets what ends in this tick be raised in the same tick.
    advance();
    events_.drain();
}

void AdsProvider::finishInitialization(const std::optional<InitializationStatus>& status) {
    std::vector<InitializationCompletion> waiting;
    // One answer serves every initialize() call made so far; a later call waits for the next
    // answer.
    waiting.swap(initializing_);
    for (auto& onDone : waiting) events_.post([onDone, status] { onDone(status); });
}

bool AdsProvider::fillLoad(std::uint64_t loadId) {
    auto it = loads_.find(loadId);
    if (it == loads_.end()) return false;
    PendingLoad load = std::move(it->second);
    loads_.erase(it);
    load.fill();
    return true;
}

bool AdsProvider::failLoad(std::uint64_t loadId, const AdError& error) {
    auto it = loads_.find(loadId);
    if (it == loads_.end()) return false;
    PendingLoad load = std::move(it->second);
    loads_.erase(it);
    load.fail(error);
    return true;
}

void AdsProvider::present(const std::shared_ptr<FullScreenAd>& ad, RewardHandler onEarned) {
    if (!ad->canShowAd()) {
        postFor(ad, [](FullScreenAd& a) {
            a.failedToShow(AdError{AdErrorCode::NotReady, "the ad was shown already or was destroyed"});
        });
        return;
    }
    // Marked at once rather than when the opened event is raised, so a second show in the same
    // tick is refused.
    ad->shown_ = true;
    const std::uint64_t id = nextId_++;
    // The entry and the opened event both come before onShowStarted: a subclass that closes the
    // show at once finds its id, and opened is still raised before closed.
    shows_.emplace(id, Show{ad, std::move(onEarned)});
    postFor(ad, [](FullScreenAd& a) { a.opened(); });
    onShowStarted(id, ad->format());
}

bool AdsProvider::rewardShow(std::uint64_t showId, const AdReward& reward) {
    auto it = shows_.find(showId);
    if (it == shows_.end() || it->second.rewarded) return false;
    auto ad = it->second.ad.lock();
    if (!ad || ad->format() != AdFormat::Rewarded) return false;
    // Set when the reward is granted, not when its event runs, so a second call in the same tick
    // returns false. closeShow erases the entry, so a reward after it is refused.
    it->second.rewarded = true;
    postFor(ad, [onEarned = it->second.onEarned, reward](FullScreenAd&) {
        if (onEarned) onEarned(reward);
    });
    return true;
}

bool AdsProvider::payShow(std::uint64_t showId, const AdValue& value) {
    auto it = shows_.find(showId);
    if (it == shows_.end()) return false;
    // Still true when the ad object is gone: the show is on screen, there is just no one to tell.
    if (auto ad = it->second.ad.lock()) postFor(ad, [value](FullScreenAd& a) { a.paid(value); });
    return true;
}

bool AdsProvider::closeShow(std::uint64_t showId) {
    auto it = shows_.find(showId);
    if (it == shows_.end()) return false;
    // Locked before the erase, which invalidates the iterator.
    auto ad = it->second.ad.lock();
    shows_.erase(it);
    if (ad) postFor(ad, [](FullScreenAd& a) { a.closed(); });
    return true;
}

void AdsProvider::postFor(const std::shared_ptr<FullScreenAd>& ad, std::function<void(FullScreenAd&)> raise) {
    // Checked when the event runs, not when it is posted, so an ad destroyed by an earlier event
    // in the same drain gets no more.
    events_.post([weak = std::weak_ptr<FullScreenAd>(ad), raise = std::move(raise)] {
        auto live = weak.lock();
        if (live && !live->destroyed()) raise(*live);
    });
}

}  // namespace carom

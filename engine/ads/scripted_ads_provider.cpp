/*
 * Records loads and shows as they start and leaves them waiting until a test call settles them.
 * `history_` and `shown_` only grow and serve the counts, while `pending_` and `showing_` hold
 * what is still open. Each test call picks the oldest open entry of a format and reports its id to
 * the base provider.
 */
#include "engine/ads/scripted_ads_provider.h"

#include <algorithm>

namespace carom {

namespace {

// Works for both load requests and shows, since each has a `format` member.
template <class List>
int countOf(const List& list, AdFormat format) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [format](const auto& e) { return e.format == format; }));
}

}  // namespace

int ScriptedAdsProvider::loadCount(AdFormat format) const { return countOf(history_, format); }

int ScriptedAdsProvider::pendingLoads(AdFormat format) const { return countOf(pending_, format); }

int ScriptedAdsProvider::showCount(AdFormat format) const {
    return static_cast<int>(std::count(shown_.begin(), shown_.end(), format));
}

int ScriptedAdsProvider::onScreen(AdFormat format) const { return countOf(showing_, format); }

void ScriptedAdsProvider::onLoadStarted(const LoadRequest& request) {
    history_.push_back(request);
    pending_.push_back(request);
}

void ScriptedAdsProvider::onShowStarted(std::uint64_t showId, AdFormat format) {
    showing_.push_back(Showing{showId, format});
    shown_.push_back(format);
}

// The pointer leads into `pending_`, so it is good only until that list changes.
const AdsProvider::LoadRequest* ScriptedAdsProvider::oldestPending(AdFormat format) const {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [format](const LoadRequest& r) { return r.format == format; });
    return it == pending_.end() ? nullptr : &*it;
}

const ScriptedAdsProvider::Showing* ScriptedAdsProvider::oldestShowing(AdFormat format) const {
    auto it = std::find_if(showing_.begin(), showing_.end(),
                           [format](const Showing& s) { return s.format == format; });
    return it == showing_.end() ? nullptr : &*it;
}

bool ScriptedAdsProvider::fill(AdFormat format) {
    const LoadRequest* request = oldestPending(format);
    if (!request) return false;
    // The id is copied because erasing the entry invalidates `request`. The entry also leaves the
    // list before the load is answered, so a second fill() takes the next oldest.
    const std::uint64_t id = request->id;
    std::erase_if(pending_, [id](const LoadRequest& r) { return r.id == id; });
    return fillLoad(id);
}

bool ScriptedAdsProvider::fail(AdFormat format, const AdError& error) {
    const LoadRequest* request = oldestPending(format);
    if (!request) return false;
    const std::uint64_t id = request->id;
    std::erase_if(pending_, [id](const LoadRequest& r) { return r.id == id; });
    return failLoad(id, error);
}

void ScriptedAdsProvider::completeInitialization(const std::optional<InitializationStatus>& status) {
    finishInitialization(status);
}

// The ad stays in `showing_` after its reward, so close() must still end it.
bool ScriptedAdsProvider::earnReward(const AdReward& reward) {
    const Showing* showing = oldestShowing(AdFormat::Rewarded);
    return showing && rewardShow(showing->id, reward);
}

bool ScriptedAdsProvider::pay(AdFormat format, const AdValue& value) {
    const Showing* showing = oldestShowing(format);
    return showing && payShow(showing->id, value);
}

// Takes the ad off `showing_` before reporting, so onScreen() drops at once although the closed
// event waits for a step.
bool ScriptedAdsProvider::close(AdFormat format) {
    const Showing* showing = oldestShowing(format);
    if (!showing) return false;
    const std::uint64_t id = showing->id;
    std::erase_if(showing_, [id](const Showing& s) { return s.id == id; });
    return closeShow(id);
}

}  // namespace carom

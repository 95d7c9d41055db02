/*
 * Plays ads as tick countdowns: show() queues an entry and step() fires its callbacks when the
 * count runs out.
 */
#include "engine/ads/headless_ad_presenter.h"

#include <algorithm>

#include "engine/ads/tick_countdown.h"

namespace carom {

void HeadlessAdPresenter::show(AdFormat kind, std::function<void()> onClosed,
                               std::function<void()> onRewarded) {
    const bool rewarded = kind == AdFormat::Rewarded;
    showing_.push_back(Showing{std::max(1, rewarded ? countdownTicks_ : closeTicks_), std::move(onClosed),
                               rewarded ? std::move(onRewarded) : nullptr});
}

void HeadlessAdPresenter::step() {
    // Finished entries have already left `showing_`, so a callback may call show() again.
    for (Showing& s : countDownOneTick(showing_)) {
        // The reward goes first, while the show is still open.
        if (s.onRewarded) s.onRewarded();
        if (s.onClosed) s.onClosed();
    }
}

}  // namespace carom

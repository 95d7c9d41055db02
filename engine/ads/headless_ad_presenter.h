#pragma once

#include <functional>
#include <vector>

#include "engine/ads/ad_presenter.h"

namespace carom {

// The house ads with no screen: as if the player watched and closed each one at once. An
// interstitial closes after `closeTicks`; a rewarded video grants its reward when its countdown of
// `countdownTicks` ends, and closes in the same tick.
class HeadlessAdPresenter final : public AdPresenter {
public:
    explicit HeadlessAdPresenter(int closeTicks = 60, int countdownTicks = 120)
        : closeTicks_(closeTicks), countdownTicks_(countdownTicks) {}

    void show(AdFormat kind, std::function<void()> onClosed, std::function<void()> onRewarded) override;
    void step() override;
    std::size_t onScreen() const { return showing_.size(); }

private:
    struct Showing {
        int ticksLeft;
        std::function<void()> onClosed;
        std::function<void()> onRewarded;
    };
    int closeTicks_;
    int countdownTicks_;
    std::vector<Showing> showing_;
};

}  // namespace carom

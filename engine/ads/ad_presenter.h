#pragma once

#include <functional>

#include "engine/ads/ad_types.h"

namespace carom {

// Puts the offline provider's house advertisements on screen (the interface's widgets, or the
// headless stand-in). The provider turns its calls into the ads' events inside the tick.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Covers the screen with the house ad of `kind` (Interstitial or Rewarded): an interstitial with a
    // close control; a rewarded one with a countdown, then `onRewarded`, then the close control.
    // `onClosed` is called once, when it leaves the screen. Neither may be called inside show().
    virtual void show(AdFormat kind, std::function<void()> onClosed, std::function<void()> onRewarded) = 0;
    // Once per tick from the provider's step, for presenters that count ticks; must not call show().
    virtual void step() {}
};

}  // namespace carom

#pragma once

#include "engine/ads/full_screen_ad.h"

namespace carom {

// A full-screen advertisement shown between screens of the game.
class InterstitialAd final : public FullScreenAd {
public:
    InterstitialAd(std::string unitId, std::weak_ptr<AdHost> host);
    // Covers the screen with the ad; opened (or failed-to-show) follows in the tick.
    void show();
};

}  // namespace carom

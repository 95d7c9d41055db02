#pragma once

#include "engine/ads/full_screen_ad.h"

namespace carom {

// A video the player chooses to watch for a reward.
class RewardedAd final : public FullScreenAd {
public:
    RewardedAd(std::string unitId, std::weak_ptr<AdHost> host);
    // Plays the video; `onEarned` runs (inside a later tick, at most once) when the player has
    // watched enough to be rewarded. It must not assume the video has closed.
    void show(RewardHandler onEarned);
};

}  // namespace carom

#pragma once

#include <memory>

#include "engine/core/component.h"

namespace carom {

class FullScreenAd;

// For demo scenes: on its first frame asks the scene's ads SDK for a house ad (a rewarded one, or
// an interstitial) and shows it as soon as it has loaded, so a headless run can picture what the
// player sees. It holds the ad until its entity is removed.
class DemoHouseAd : public Component {
public:
    bool rewarded = true;

    void onStart() override;
    void onRemoved() override;

private:
    std::shared_ptr<FullScreenAd> ad_;
};

}  // namespace carom

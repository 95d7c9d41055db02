#pragma once

#include "engine/core/component.h"

namespace carom {

// The rating prompt's controller. For now it keeps the prompt's stored state.
class RateController : public Component {
public:
    static inline RateController* instance = nullptr;
    static constexpr const char* HasRateKey = "HasRateKey";
    static constexpr const char* RateLevelKey = "RateLevelKey";

    // The player has rated with four or five stars.
    static bool HasRate();
    static void setHasRate(bool rated);
    // The level at which the prompt was last opened (0: never).
    static int RateLevel();
    static void setRateLevel(int level);

    void onCreated() override;
    void onRemoved() override;
    // Opens the rating prompt if it is due for the level just won: true when it opened (its close
    // then opens the win popup), false when the win popup is to open at once.
    bool CheckRateStatus();
};

}  // namespace carom

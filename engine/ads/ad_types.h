#pragma once

#include <cstdint>
#include <string>

namespace carom {

// The three kinds of advertisement the SDK serves.
enum class AdFormat { Banner, Interstitial, Rewarded };

enum class AdErrorCode {
    InvalidRequest,  // the request cannot be served as made (an empty ad unit identifier)
    NoFill,          // the network had no advertisement to give
    NotReady,        // shown before it loaded, a second time, or after it was destroyed
};

// Why a load or a show failed.
struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

// What a rewarded advertisement grants once it has been watched.
struct AdReward {
    double amount = 0;
    std::string type;
};

// What an impression earned, in millionths of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

// One ad request. Our providers serve every request alike, so it carries no targeting yet.
struct AdRequest {};

}  // namespace carom

#pragma once

namespace carom {

// A banner's size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    // The standard phone banner, 320 × 50.
    static constexpr AdSize banner() { return AdSize{320, 50}; }
    bool operator==(const AdSize&) const = default;
};

// Where a banner is anchored on the screen.
enum class AdPosition { Top, Bottom };

}  // namespace carom

#pragma once

#include <algorithm>
#include <cstdint>

namespace carom {

// A rectangle of whole pixels of a picture: columns x0 to x1 and rows y0 to y1, the first
// included and the last not. Empty when it holds no pixel.
struct PixelArea {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr std::int64_t pixels() const {
        return empty() ? 0 : static_cast<std::int64_t>(x1 - x0) * (y1 - y0);
    }
    constexpr bool operator==(const PixelArea&) const = default;
};

constexpr PixelArea intersection(const PixelArea& a, const PixelArea& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

constexpr bool overlap(const PixelArea& a, const PixelArea& b) { return !intersection(a, b).empty(); }

// The smallest area holding both; an empty one adds nothing.
constexpr PixelArea unionOf(const PixelArea& a, const PixelArea& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace carom

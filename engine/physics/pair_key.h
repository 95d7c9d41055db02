#pragma once

// Private to engine/physics.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/physics/collider.h"

namespace carom {

// An unordered pair of colliders, by their creation serials (never reused within a scene).
struct PairKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    static PairKey of(const Collider& a, const Collider& b) {
        const std::uint64_t x = a.serial(), y = b.serial();
        return x < y ? PairKey{x, y} : PairKey{y, x};
    }
    bool involves(const Collider& c) const { return low == c.serial() || high == c.serial(); }
    bool operator==(const PairKey&) const = default;
};

struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const {
        return std::hash<std::uint64_t>{}(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
    }
};

}  // namespace carom

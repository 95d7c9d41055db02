#pragma once

#include <cstdint>
#include <random>

namespace carom {

// The scene's random source. Seeded, so a replayed input script gives the same game.
class Random {
public:
    explicit Random(std::uint32_t seed = 20261230u) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }
    // Integer in [min, max) (min when the range is empty).
    int range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    // Float in [min, max].
    float range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace carom

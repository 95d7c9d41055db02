#pragma once

#include <array>
#include <cstdint>

namespace carom {

// Every layer bit set: a ray cast or query that sees all layers.
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// The bit of `layer` in a layer mask; 0 for a layer outside 0..31.
constexpr std::uint32_t layerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
}

// Which layers meet. Symmetric; every pair collides until told otherwise. A layer outside 0..31
// collides with everything.
class CollisionMatrix {
public:
    static constexpr int kLayers = 32;

    CollisionMatrix();
    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool collide);

private:
    std::array<std::uint32_t, kLayers> rows_;
};

}  // namespace carom

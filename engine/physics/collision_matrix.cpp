/*
 * Stores the layer pairs as one bit mask per layer, so a lookup is one index and one AND.
 */
#include "engine/physics/collision_matrix.h"

namespace carom {

CollisionMatrix::CollisionMatrix() { rows_.fill(kAllLayers); }

bool CollisionMatrix::collides(int a, int b) const {
    // Must come before the indexing, since a layer outside 0..31 would run past rows_.
    if (layerBit(a) == 0 || layerBit(b) == 0) return true;
    return (rows_[static_cast<std::size_t>(a)] & layerBit(b)) != 0;
}

void CollisionMatrix::setCollides(int a, int b, bool collide) {
    if (layerBit(a) == 0 || layerBit(b) == 0) return;
    // Both rows are written because collides reads only row a: parting 3 and 5 clears bit 5 in row
    // 3 and bit 3 in row 5.
    auto& rowA = rows_[static_cast<std::size_t>(a)];
    auto& rowB = rows_[static_cast<std::size_t>(b)];
    if (collide) {
        rowA |= layerBit(b);
        rowB |= layerBit(a);
    } else {
        rowA &= ~layerBit(b);
        rowB &= ~layerBit(a);
    }
}

}  // namespace carom

/*
 * Looks layers up by number or name; an empty name is refused because it would match the first
 * unnamed layer.
 */
#include "engine/core/layers.h"

namespace carom {

const std::string& LayerTable::name(int layer) const {
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return names_[static_cast<std::size_t>(layer)];
}

int LayerTable::nameToLayer(const std::string& name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

}  // namespace carom

#pragma once

#include <array>
#include <string>

namespace carom {

// The project's 32 named layers. Unnamed layers have an empty name.
class LayerTable {
public:
    static constexpr int kCount = 32;
    LayerTable() { names_[0] = "Default"; }
    void setName(int layer, std::string name) {
        if (layer >= 0 && layer < kCount) names_[static_cast<std::size_t>(layer)] = std::move(name);
    }
    const std::string& name(int layer) const;
    // The layer number of a name, or -1 when no layer has it.
    int nameToLayer(const std::string& name) const;

private:
    std::array<std::string, kCount> names_;
};

}  // namespace carom

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/layers.h"

namespace carom {

class AssetRoot;

// One value of a free section as the file writes it: a string, a number or a boolean.
using SettingValue = std::variant<std::string, double, bool>;

// The project's settings, from "settings.json" at the asset root:
//   "layers": {"0": "Default", "8": "Bullet", ...}        names of layers 0 to 31
//   "ignoreCollisions": [["Bullet", "Bullet"], ...]      layer pairs that do NOT collide; all others do
//   any other key: a free section of values by key (strings, numbers, booleans), e.g.
//   "ads": {"bannerId": "...", "fillRate": 1.0}, "links": {...}
class ProjectSettings {
public:
    static constexpr const char* kFile = "settings";

    // Layer 0 named "Default", every layer colliding with every other, no sections.
    ProjectSettings();
    // Reads "settings.json" under the root. A missing file gives the defaults quietly; each bad entry is
    // skipped with one error line naming the file and the key, and a malformed file gives the defaults.
    static ProjectSettings load(const AssetRoot& root, std::vector<std::string>& errors);
    static ProjectSettings parse(const std::string& text, std::vector<std::string>& errors);

    const LayerTable& layers() const { return layers_; }
    // Copies the layer names into a scene's table; call before anything names a layer.
    void applyLayers(LayerTable& table) const;
    // Whether colliders on layers a and b meet; false for a layer outside 0 to 31.
    bool layersCollide(int a, int b) const;
    // A string of a free section ("ads", "links"), or `fallback` when absent or not a string.
    std::string value(const std::string& section, const std::string& key,
                      const std::string& fallback = "") const;
    // A value of a free section as written, or nullptr when absent; the caller checks its type.
    const SettingValue* entry(const std::string& section, const std::string& key) const;

private:
    void readLayers(const nlohmann::json& layers, std::vector<std::string>& errors);
    void readIgnored(const nlohmann::json& pairs, std::vector<std::string>& errors);
    void readSection(const std::string& name, const nlohmann::json& section,
                     std::vector<std::string>& errors);
    std::array<std::uint32_t, LayerTable::kCount> collide_;
    LayerTable layers_;
    std::map<std::string, std::map<std::string, SettingValue>> sections_;
};

}  // namespace carom

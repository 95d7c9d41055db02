/*
 * Turns the settings text into layer names, one collision bit mask per layer and a map of free
 * sections, then answers lookups on them. load fetches the text and hands it to parse, which
 * starts from the defaults and lets a reader for each kind of key change what it accepts. A bad
 * entry adds an error line and changes nothing else, so reading goes on with the next one.
 */
#include "engine/assets/project_settings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/assets/json_text.h"

namespace carom {

namespace {

// The key goes into the line as it is, so callers quote any part of it that comes from the file.
std::string settingsError(const std::string& key, const std::string& what) {
    return AssetRoot::fileName(ProjectSettings::kFile) + ": " + key + ": " + what;
}

// A layer number from a key of "layers" ("0" to "31"), or -1.
int layerNumber(const std::string& key) {
    // At most two digits keeps n at 99 or less, so a long key cannot overflow it.
    if (key.empty() || key.size() > 2) return -1;
    int n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    // "07" is refused so that each layer has one spelling; otherwise "7" and "07" could both name
    // layer 7.
    if (key.size() == 2 && key[0] == '0') return -1;
    return n < LayerTable::kCount ? n : -1;
}

}  // namespace

// Bit b of collide_[a] says whether layers a and b meet. All bits start set, and readIgnored only
// clears them.
ProjectSettings::ProjectSettings() { collide_.fill(0xFFFFFFFFu); }

ProjectSettings ProjectSettings::load(const AssetRoot& root, std::vector<std::string>& errors) {
    std::optional<std::string> text = root.read(kFile);
    if (!text) return {};
    return parse(*text, errors);
}

ProjectSettings ProjectSettings::parse(const std::string& text, std::vector<std::string>& errors) {
    ProjectSettings settings;
    std::string parseError;
    std::optional<nlohmann::json> parsed = parseJson(text, parseError);
    if (!parsed) {
        errors.push_back(AssetRoot::fileName(kFile) + ": malformed JSON: " + parseError +
                         "; using the default settings");
        return settings;
    }
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        errors.push_back(AssetRoot::fileName(kFile) + ": expected an object, got " + describeJson(doc) +
                         "; using the default settings");
        return settings;
    }
    // Layer names first: the collision pairs name them.
    if (auto it = doc.find("layers"); it != doc.end()) settings.readLayers(*it, errors);
    // nlohmann::json walks an object's keys in sorted order, not file order, so "ignoreCollisions"
    // would come before "layers" here.
    for (const auto& [key, value] : doc.items()) {
        if (key == "layers") continue;
        if (key == "ignoreCollisions")
            settings.readIgnored(value, errors);
        else
            settings.readSection(key, value, errors);
    }
    return settings;
}

// Entries stand alone: one bad number or name does not stop the others from taking effect. Layers
// the file leaves out keep their default names.
void ProjectSettings::readLayers(const nlohmann::json& layers, std::vector<std::string>& errors) {
    if (!layers.is_object()) {
        errors.push_back(
            settingsError("\"layers\"", "expected an object of layer names, got " + describeJson(layers)));
        return;
    }
    for (const auto& [key, name] : layers.items()) {
        int n = layerNumber(key);
        if (n < 0)
            errors.push_back(
                settingsError("\"layers\"", "expected a layer number from 0 to 31, got " + quote(key)));
        else if (!name.is_string())
            errors.push_back(
                settingsError("\"layers\": " + quote(key), "expected a string, got " + describeJson(name)));
        else
            layers_.setName(n, name.get<std::string>());
    }
}

void ProjectSettings::readIgnored(const nlohmann::json& pairs, std::vector<std::string>& errors) {
    const std::string where = "\"ignoreCollisions\"";
    if (!pairs.is_array()) {
        errors.push_back(
            settingsError(where, "expected a list of layer-name pairs, got " + describeJson(pairs)));
        return;
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const nlohmann::json& pair = pairs[i];
        const std::string item = where + ": item " + std::to_string(i);
        // The order of these tests matters: the size must be known before pair[0] and pair[1] are
        // touched, because indexing a const JSON array does no bounds check.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            errors.push_back(settingsError(item, "expected 2 layer names, got " + describeJson(pair)));
            continue;
        }
        int a = layers_.nameToLayer(pair[0].get<std::string>());
        int b = layers_.nameToLayer(pair[1].get<std::string>());
        // A negative layer must stop here, before it becomes an index and a shift count below.
        // When both names are unknown, the error gives only the first.
        if (a < 0 || b < 0) {
            errors.push_back(
                settingsError(item, "unknown layer " + quote(pair[a < 0 ? 0 : 1].get<std::string>())));
            continue;
        }
        // Both directions are cleared so that layersCollide gives the same answer whichever layer
        // comes first. For layers 8 and 3, bit 3 of collide_[8] and bit 8 of collide_[3] become 0.
        collide_[static_cast<std::size_t>(a)] &= ~(1u << b);
        collide_[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
}

void ProjectSettings::readSection(const std::string& name, const nlohmann::json& section,
                                  std::vector<std::string>& errors) {
    if (!section.is_object()) {
        errors.push_back(
            settingsError(quote(name), "expected an object of settings, got " + describeJson(section)));
        return;
    }
    // The section is created even if none of its values is accepted; entry returns nullptr for its
    // keys either way.
    auto& values = sections_[name];
    for (const auto& [key, value] : section.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number())
            values[key] = value.get<double>();
        else if (value.is_boolean())
            values[key] = value.get<bool>();
        else
            errors.push_back(
                settingsError(quote(name) + ": " + quote(key),
                              "expected a string, a number or a boolean, got " + describeJson(value)));
    }
}

void ProjectSettings::applyLayers(LayerTable& table) const {
    for (int i = 0; i < LayerTable::kCount; ++i) table.setName(i, layers_.name(i));
}

bool ProjectSettings::layersCollide(int a, int b) const {
    // This test must come before the lookup: a layer outside the range would index past the array,
    // and the shift by it would be undefined.
    if (a < 0 || b < 0 || a >= LayerTable::kCount || b >= LayerTable::kCount) return false;
    return (collide_[static_cast<std::size_t>(a)] >> b) & 1u;
}

std::string ProjectSettings::value(const std::string& section, const std::string& key,
                                   const std::string& fallback) const {
    const SettingValue* v = entry(section, key);
    // get_if gives null when the variant holds a number or a boolean, so those end in the fallback
    // just as an absent key does.
    const std::string* text = v ? std::get_if<std::string>(v) : nullptr;
    return text ? *text : fallback;
}

// The pointer refers into sections_, so it must not outlive this object. Using find instead of
// operator[] keeps a lookup from adding empty entries.
const SettingValue* ProjectSettings::entry(const std::string& section, const std::string& key) const {
    auto s = sections_.find(section);
    if (s == sections_.end()) return nullptr;
    auto v = s->second.find(key);
    return v == s->second.end() ? nullptr : &v->second;
}

}  // namespace carom

/*
 * Loads sprites on first request and hands out pointers into a map from which nothing is erased,
 * so they stay valid as long as the library. A path is marked as failed before anything is tried,
 * so each early return leaves it marked and later calls give nullptr without touching the file
 * again.
 */
#include "engine/render/sprite_library.h"

#include <nlohmann/json.hpp>

#include "engine/assets/field_error.h"
#include "engine/assets/json_text.h"
#include "engine/core/log.h"
#include "engine/render/sprite_json.h"

namespace carom {

const Sprite* SpriteLibrary::find(const std::string& path) {
    if (auto it = loaded_.find(path); it != loaded_.end()) return &it->second;
    // Failures are remembered, so each is logged once.
    if (!failed_.insert(path).second) return nullptr;
    if (auto refused = AssetRoot::refusal(path)) {
        Log::error(AssetRoot::refusedMessage(path, *refused));
        return nullptr;
    }
    const std::string file = AssetRoot::fileName(path);
    std::optional<std::string> text = root_.read(path);
    if (!text) {
        Log::error(file + ": sprite not found");
        return nullptr;
    }
    std::string error;
    std::optional<nlohmann::json> json = parseJson(*text, error);
    if (!json) {
        Log::error(file + ": malformed JSON: " + error);
        return nullptr;
    }
    try {
        Sprite sprite = readSprite(*json);
        // Only a sprite read in full takes back the mark set on entry.
        failed_.erase(path);
        return &loaded_.emplace(path, std::move(sprite)).first->second;
    } catch (const FieldError& e) {
        Log::error(file + ": " + e.what());
    }
    return nullptr;
}

}  // namespace carom

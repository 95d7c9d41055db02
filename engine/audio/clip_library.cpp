#include "engine/audio/clip_library.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/assets.h"
#include "engine/assets/field_error.h"
#include "engine/assets/json_text.h"
#include "engine/audio/clip_definition.h"
#include "engine/core/log.h"

namespace carom {

ClipLibrary& ClipLibrary::shared() {
    static ClipLibrary library;
    return library;
}

AssetRoot ClipLibrary::root() {
    if (const Assets* assets = Assets::current()) return assets->root();
    return AssetRoot(Assets::defaultRoot());
}

std::shared_ptr<const AudioClip> ClipLibrary::get(const std::string& path) {
    if (auto it = made_.find(path); it != made_.end()) return it->second;
    const AssetRoot from = root();
    if (from.dir() != loadedFrom_) {
        loaded_.clear();
        loadedFrom_ = from.dir();
    }
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    std::string error;
    std::shared_ptr<const AudioClip> clip = load(from, path, error);
    if (!clip) Log::line(error);
    loaded_[path] = clip;
    return clip;
}

void ClipLibrary::add(const std::string& path, AudioClip clip) {
    made_[path] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> ClipLibrary::load(const AssetRoot& root, const std::string& path,
                                                   std::string& error) {
    if (std::optional<std::string> why = AssetRoot::refusal(path)) {
        error = AssetRoot::refusedMessage(path, *why);
        return nullptr;
    }
    const std::string file = AssetRoot::fileName(path);
    std::optional<std::string> text = root.read(path);
    if (!text) {
        error = file + ": no such sound definition";
        return nullptr;
    }
    std::string parseError;
    std::optional<nlohmann::json> json = parseJson(*text, parseError);
    if (!json) {
        error = file + ": " + parseError;
        return nullptr;
    }
    try {
        return std::make_shared<const AudioClip>(synthesizeClip(*json, path));
    } catch (const FieldError& e) {
        error = file + ": " + e.what();
        return nullptr;
    }
}

std::vector<std::string> ClipLibrary::definitionPaths(const AssetRoot& root) {
    std::vector<std::string> paths;
    std::error_code ec;
    const std::filesystem::path dir = root.dir() / "Audio";
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), root.dir(), ec);
        paths.push_back(rel.replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> ClipLibrary::check(const AssetRoot& root) {
    std::vector<std::string> errors;
    for (const std::string& path : definitionPaths(root)) {
        std::string error;
        if (!load(root, path, error)) errors.push_back(error);
    }
    return errors;
}

}  // namespace carom

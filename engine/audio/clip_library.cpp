/*
 * Answers requests for clips by looking in a fixed order: clips put in by add, clips already
 * loaded from the current root, tunes in the making, and last the definition file. get and tryGet
 * share this search in find and differ only in whether it may block. Clips made from definitions,
 * here or on a worker, pass through keep on the calling thread, so workers never touch the maps.
 */
#include "engine/audio/clip_library.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/assets.h"
#include "engine/assets/field_error.h"
#include "engine/assets/json_text.h"
#include "engine/audio/clip_cache.h"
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

// The dereference holds because find gives nullopt only when `wait` is false; a failed clip comes
// back as a null pointer inside the optional.
std::shared_ptr<const AudioClip> ClipLibrary::get(const std::string& path) { return *find(path, true); }

std::optional<std::shared_ptr<const AudioClip>> ClipLibrary::tryGet(const std::string& path) {
    return find(path, false);
}

void ClipLibrary::add(const std::string& path, AudioClip clip) {
    made_[path] = std::make_shared<const AudioClip>(std::move(clip));
}

void ClipLibrary::useCache(const std::filesystem::path& folder) {
    // Dropped first, so an empty path or a failed open leaves no cache at all. Workers already
    // running hold their own reference to the old one.
    cache_.reset();
    if (folder.empty()) return;
    std::string error;
    cache_ = ClipCache::open(folder, error);
    if (!cache_) Log::error("Audio cache: " + error + "; every sound is made afresh");
}

void ClipLibrary::followRoot() {
    const AssetRoot from = root();
    if (from.dir() == loadedFrom_) return;
    // Tunes begun under the old root are dropped, or they would later land in loaded_ as clips of
    // the new one. This blocks until their workers finish.
    making_.clear();
    loaded_.clear();
    loadedFrom_ = from.dir();
}

std::optional<std::shared_ptr<const AudioClip>> ClipLibrary::find(const std::string& path, bool wait) {
    if (auto it = made_.find(path); it != made_.end()) return it->second;
    followRoot();
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    if (auto it = making_.find(path); it != making_.end()) {
        // A wait of zero seconds only looks at the state and does not block.
        if (!wait && it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        // A future gives its result once, so the entry is erased straight away and loaded_ answers
        // from then on.
        MadeClip made = it->second.get();
        making_.erase(it);
        return keep(path, std::move(made));
    }
    std::string error;
    std::optional<ClipRecipe> recipe = read(root(), path, error);
    if (!recipe) {
        Log::error(error);
        loaded_[path] = nullptr;
        // An optional holding a null pointer, not nullopt: the caller learns that there is nothing
        // to wait for.
        return nullptr;
    }
    if (wait || !background_ || !isTune(recipe->definition))
        return keep(path, makeClip(*recipe, path, cache_.get()));
    // std::launch::async is needed: a deferred task would never report ready, and tryGet would
    // give nullopt for ever. The worker gets its own copies of recipe, path, cache pointer and
    // hook, so the members may change while it runs.
    making_.emplace(path, std::async(std::launch::async,
                                     [tune = std::move(*recipe), path, cache = cache_, hook = workerHook_] {
                                         if (hook) hook();
                                         return makeClip(tune, path, cache.get());
                                     }));
    return std::nullopt;
}

std::shared_ptr<const AudioClip> ClipLibrary::keep(const std::string& path, MadeClip made) {
    if (made.damaged) Log::error(*made.damaged);
    // One line for a cache that stopped taking files, however many workers found it out.
    if (made.unwritable && cache_) {
        Log::error(*made.unwritable);
        // Later clips are made without a cache. Workers already started may still report the same
        // failure, but find cache_ empty and add no line.
        cache_.reset();
    }
    loaded_[path] = made.clip;
    return made.clip;
}

std::optional<ClipRecipe> ClipLibrary::read(const AssetRoot& root, const std::string& path,
                                            std::string& error) {
    if (std::optional<std::string> why = AssetRoot::refusal(path)) {
        error = AssetRoot::refusedMessage(path, *why);
        return std::nullopt;
    }
    const std::string file = AssetRoot::fileName(path);
    std::optional<std::string> text = root.read(path);
    if (!text) {
        error = file + ": no such sound definition";
        return std::nullopt;
    }
    std::string parseError;
    std::optional<nlohmann::json> json = parseJson(*text, parseError);
    if (!json) {
        error = file + ": " + parseError;
        return std::nullopt;
    }
    try {
        return ClipRecipe{readClipDefinition(*json), ClipCache::keyOf(*json)};
    } catch (const FieldError& e) {
        error = file + ": " + e.what();
        return std::nullopt;
    }
}

std::vector<std::string> ClipLibrary::definitionPaths(const AssetRoot& root) {
    std::vector<std::string> paths;
    std::error_code ec;
    const std::filesystem::path dir = root.dir() / "Audio";
    // With the error code overloads a missing Audio folder gives an empty list, not an exception.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), root.dir(), ec);
        paths.push_back(rel.replace_extension().generic_string());
    }
    // Directory iteration has no set order; sorting makes the list, and the errors from check,
    // come out the same each time.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> ClipLibrary::check(const AssetRoot& root) {
    std::vector<std::string> errors;
    for (const std::string& path : definitionPaths(root)) {
        std::string error;
        if (!read(root, path, error)) errors.push_back(error);
    }
    return errors;
}

}  // namespace carom

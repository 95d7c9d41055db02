#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_root.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/template.h"

namespace carom {

class ComponentRegistry;
class Entity;
class Scene;
struct NestedTemplate;

// The game's resource loader: templates by resource path under one asset root, parsed and checked
// once and kept until nothing holds them. A missing template gives nothing quietly; a broken one
// logs one line per error and gives nothing; a failed load creates no entity and runs no hook.
class Assets {
public:
    // Uses the project settings found at the root (their errors are logged).
    Assets(std::filesystem::path root, const ComponentRegistry& registry);
    Assets(std::filesystem::path root, const ComponentRegistry& registry, ProjectSettings settings);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // The assets/ folder of the source tree, the root when no other is given.
    static std::filesystem::path defaultRoot();
    // The process-wide loader the app sets; nullptr when none is set. Tests make their own.
    static Assets* current();
    static void setCurrent(Assets* assets);

    const AssetRoot& root() const { return root_; }
    // See AssetRoot::mount; call before anything under `folder` is loaded.
    void mount(const std::string& folder, const std::filesystem::path& dir) { root_.mount(folder, dir); }
    const ProjectSettings& settings() const { return settings_; }
    const ComponentRegistry& registry() const { return registry_; }

    // Whether a template file exists at the path; false for a refused path. Logs nothing.
    bool exists(const std::string& path) const;
    // The template at the path, or nullptr (missing: quietly; refused or broken: logged).
    std::shared_ptr<const Template> load(const std::string& path);
    // The errors that loading the path gives, one line each, without logging them (empty when it
    // loads or is missing; see exists()).
    std::vector<std::string> check(const std::string& path);
    // Reads `text` as if it were the template file at `path` and checks it as a load does (nested
    // templates come through this loader and its cache); keeps nothing and logs nothing. The
    // template, or nullptr with one line per error in `errors`.
    std::shared_ptr<const Template> read(const std::string& path, const std::string& text,
                                         std::vector<std::string>& errors);

    // Builds the template's whole tree, resolves its entity references, then runs the created hook
    // of every new component in creation order, all before returning the root (nullptr on failure).
    // Under `parent` the root keeps the template's local placement, or its world placement when
    // worldPositionStays. Call between ticks or from a hook, never from inside a physics callback.
    Entity* instantiate(Scene& scene, const std::string& path, Entity* parent = nullptr,
                        bool worldPositionStays = false);
    Entity* instantiate(Scene& scene, const Template& source, Entity* parent = nullptr,
                        bool worldPositionStays = false);

    // Drops the cached templates that nothing outside the cache holds (and cached failures);
    // returns how many were dropped. Entities already built do not hold their template.
    std::size_t unloadUnused();
    std::size_t cachedCount() const { return cache_.size(); }

    // Every template under the root, as resource paths in sorted order: each .json file except the
    // settings and the sound and sprite definitions under "Audio/" and "Sprites/".
    std::vector<std::string> templatePaths() const;

private:
    struct Entry {
        std::shared_ptr<const Template> loaded;
        std::vector<std::string> errors;
    };
    // The cache entry of an accepted, existing path, read now if not cached.
    const Entry& entry(const std::string& path);
    Entry readEntry(const std::string& path);
    NestedTemplate nested(const std::string& path);
    // Refused or missing: nullptr, with the refusal in `errors`.
    const Entry* find(const std::string& path, std::vector<std::string>& errors);

    AssetRoot root_;
    const ComponentRegistry& registry_;
    ProjectSettings settings_;
    std::map<std::string, Entry> cache_;
    // The paths being read, outermost first, to catch templates that contain themselves.
    std::vector<std::string> reading_;
};

}  // namespace carom

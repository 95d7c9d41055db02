/*
 * Loads templates by resource path, caches the outcome and builds entity trees from them. A lookup
 * refuses bad paths, then tries the cache, then reads the file; the reader calls back for nested
 * templates, which go through the same cache while a stack of open paths catches cycles. A
 * template is accepted after a trial build on a scratch scene and a placement check. Failures are
 * cached with their errors, so they can be reported again without rereading the file.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <system_error>

#include "engine/assets/json_text.h"
#include "engine/assets/placement_check.h"
#include "engine/assets/template_builder.h"
#include "engine/assets/template_reader.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace carom {

namespace {

Assets* currentAssets = nullptr;

ProjectSettings loadSettingsLogged(const std::filesystem::path& root) {
    std::vector<std::string> errors;
    ProjectSettings settings = ProjectSettings::load(AssetRoot(root), errors);
    for (const std::string& e : errors) Log::error(e);
    return settings;
}

// Keeps the stack of paths being read right even if a reader throws.
class ReadingGuard {
public:
    ReadingGuard(std::vector<std::string>& stack, const std::string& path) : stack_(stack) {
        stack_.push_back(path);
    }
    ~ReadingGuard() { stack_.pop_back(); }
    ReadingGuard(const ReadingGuard&) = delete;
    ReadingGuard& operator=(const ReadingGuard&) = delete;

private:
    std::vector<std::string>& stack_;
};

}  // namespace

// The root is copied rather than moved into the first argument, because the order in which
// arguments are evaluated is unspecified and the settings are loaded from the same variable.
Assets::Assets(std::filesystem::path root, const ComponentRegistry& registry)
    : Assets(root, registry, loadSettingsLogged(root)) {}

Assets::Assets(std::filesystem::path root, const ComponentRegistry& registry, ProjectSettings settings)
    : root_(std::move(root)), registry_(registry), settings_(std::move(settings)) {}

Assets::~Assets() {
    // Another loader may have been made current since, and its pointer must survive this
    // destructor.
    if (currentAssets == this) currentAssets = nullptr;
}

std::filesystem::path Assets::defaultRoot() { return CAROM_ASSET_DIR; }

Assets* Assets::current() { return currentAssets; }

void Assets::setCurrent(Assets* assets) { currentAssets = assets; }

bool Assets::exists(const std::string& path) const { return root_.hasFile(path); }

std::shared_ptr<const Template> Assets::load(const std::string& path) {
    std::vector<std::string> errors;
    const Entry* e = find(path, errors);
    // The stored errors are copied on a cache hit too, so each load of a broken template logs them
    // again.
    if (e) errors.insert(errors.end(), e->errors.begin(), e->errors.end());
    for (const std::string& line : errors) Log::error(line);
    return e ? e->loaded : nullptr;
}

std::vector<std::string> Assets::check(const std::string& path) {
    std::vector<std::string> errors;
    const Entry* e = find(path, errors);
    if (e) errors.insert(errors.end(), e->errors.begin(), e->errors.end());
    return errors;
}

const Assets::Entry* Assets::find(const std::string& path, std::vector<std::string>& errors) {
    if (auto why = AssetRoot::refusal(path)) {
        errors.push_back(AssetRoot::refusedMessage(path, *why));
        return nullptr;
    }
    if (auto it = cache_.find(path); it != cache_.end()) return &it->second;
    // A missing file gets no cache entry, so a file created later is found by the next lookup.
    if (!root_.hasFile(path)) return nullptr;
    return &entry(path);
}

const Assets::Entry& Assets::entry(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    // Reading may recurse into this method for nested templates and add entries to cache_, so the
    // new entry goes in afterwards. A std::map keeps references to its other entries valid when it
    // grows.
    Entry fresh = readEntry(path);
    return cache_.emplace(path, std::move(fresh)).first->second;
}

Assets::Entry Assets::readEntry(const std::string& path) {
    Entry e;
    std::optional<std::string> text = root_.read(path);
    if (!text)
        e.errors.push_back(AssetRoot::fileName(path) + ": cannot be read");
    else
        e.loaded = read(path, *text, e.errors);
    return e;
}

std::shared_ptr<const Template> Assets::read(const std::string& path, const std::string& text,
                                             std::vector<std::string>& errors) {
    std::shared_ptr<const Template> loaded;
    {
        // The inner scope takes the path off the stack as soon as reading ends, before the trial
        // build.
        ReadingGuard guard(reading_, path);
        TemplateReader reader(root_, registry_, settings_.layers(),
                              [this](const std::string& p) { return nested(p); });
        loaded = reader.read(path, text, errors);
    }
    if (!loaded) return nullptr;
    // Set every field once on a scratch scene, so setters that refuse a value fail the load here
    // rather than in the game. No hook runs there.
    Scene scratch;
    BuiltTree built = buildTemplate(scratch, *loaded, nullptr, false, errors);
    // A tree that builds can still fail here, where the template is checked against the entities
    // made from it.
    if (!built.root || !checkPlacements(*loaded, built.entities, errors)) return nullptr;
    return loaded;
}

NestedTemplate Assets::nested(const std::string& path) {
    // If A nests B and B nests A, reading_ is [A, B] when A is asked for again, and the message
    // reads "is in a cycle: A -> B -> A". This has to run before entry(), which has no cached A
    // yet and would recurse without end.
    auto loop = std::find(reading_.begin(), reading_.end(), path);
    if (loop != reading_.end()) {
        std::string chain;
        for (auto it = loop; it != reading_.end(); ++it) chain += *it + " -> ";
        return {nullptr, "is in a cycle: " + chain + path, {}};
    }
    if (!root_.hasFile(path)) return {nullptr, "not found", {}};
    const Entry& e = entry(path);
    if (!e.loaded) return {nullptr, "does not load", e.errors};
    return {e.loaded, "", {}};
}

Entity* Assets::instantiate(Scene& scene, const std::string& path, Entity* parent, bool worldPositionStays) {
    // Holding the shared pointer keeps the template alive for the whole build, even if the cache
    // drops it meanwhile.
    std::shared_ptr<const Template> loaded = load(path);
    return loaded ? instantiate(scene, *loaded, parent, worldPositionStays) : nullptr;
}

Entity* Assets::instantiate(Scene& scene, const Template& source, Entity* parent, bool worldPositionStays) {
    std::vector<std::string> errors;
    BuiltTree built = buildTemplate(scene, source, parent, worldPositionStays, errors);
    if (!built.root) {
        for (const std::string& line : errors) Log::error(line);
        return nullptr;
    }
    // Hooks start after the whole tree is built, so a hook can reach siblings and children that
    // come later in creation order.
    for (Component* c : built.components) c->entity().awake(*c);
    return built.root;
}

std::size_t Assets::unloadUnused() {
    return std::erase_if(cache_, [](const auto& item) {
        const Entry& e = item.second;
        // A count of 1 means the cache is the sole owner. Dropping a failed entry lets the next
        // load read the file afresh, which picks up a repaired template.
        return !e.loaded || e.loaded.use_count() == 1;
    });
}

std::vector<std::string> Assets::templatePaths() const {
    std::vector<std::string> paths;
    std::error_code ec;
    // Errors go to ec instead of being thrown; a failed step ends the walk, and the paths gathered
    // so far are returned.
    for (auto it = std::filesystem::recursive_directory_iterator(root_.dir(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        std::string rel = std::filesystem::relative(it->path(), root_.dir(), ec).generic_string();
        // Cuts the five characters of ".json", turning "Levels/Level_12.json" into
        // "Levels/Level_12".
        rel.resize(rel.size() - 5);
        if (rel == ProjectSettings::kFile || rel.rfind("Audio/", 0) == 0 || rel.rfind("Sprites/", 0) == 0)
            continue;
        paths.push_back(rel);
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace carom

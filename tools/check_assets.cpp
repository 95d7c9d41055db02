#include "tools/check_assets.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/json_text.h"
#include "engine/assets/missing_references.h"
#include "engine/audio/clip_library.h"
#include "tools/playable_levels.h"

namespace carom {

namespace {

std::string counted(std::size_t n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// Adds the lines not seen yet, keeping their order.
void addNew(std::vector<std::string>& all, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (std::find(all.begin(), all.end(), line) == all.end()) all.push_back(line);
}

// Levels and scenes are played as they are: every reference a placed prop needs must be in them.
bool playedAsItIs(const std::string& path) { return path.rfind("Levels/", 0) == 0 || path.rfind("Scenes/", 0) == 0; }

// The load errors of the template, or, when it loads, the required references it leaves out.
std::vector<std::string> templateErrors(Assets& assets, const std::string& path) {
    std::vector<std::string> errors = assets.check(path);
    if (!errors.empty()) return errors;
    if (std::shared_ptr<const Template> loaded = assets.load(path))
        return missingReferences(*loaded, playedAsItIs(path));
    return errors;
}

}  // namespace

int checkAssets(const std::filesystem::path& root, const ComponentRegistry& registry, std::ostream& out) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        out << "asset folder " << quote(root.string()) << " not found\n";
        return 1;
    }
    std::vector<std::string> errors;
    ProjectSettings settings = ProjectSettings::load(AssetRoot(root), errors);
    Assets assets(root, registry, std::move(settings));
    const std::vector<std::string> paths = assets.templatePaths();
    for (const std::string& path : paths) addNew(errors, templateErrors(assets, path));
    addNew(errors, unplayableLevels(assets, paths));
    const std::size_t sounds = ClipLibrary::definitionPaths(assets.root()).size();
    addNew(errors, ClipLibrary::check(assets.root()));
    for (const std::string& line : errors) out << line << '\n';
    out << "checked " << counted(paths.size(), "template") << " and " << counted(sounds, "sound") << ": "
        << counted(errors.size(), "error") << '\n';
    return static_cast<int>(errors.size());
}

}  // namespace carom

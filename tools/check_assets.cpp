#include "tools/check_assets.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/json_text.h"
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
    for (const std::string& path : paths) addNew(errors, assets.check(path));
    addNew(errors, unplayableLevels(assets, paths));
    const std::size_t sounds = ClipLibrary::definitionPaths(assets.root()).size();
    addNew(errors, ClipLibrary::check(assets.root()));
    for (const std::string& line : errors) out << line << '\n';
    out << "checked " << counted(paths.size(), "template") << " and " << counted(sounds, "sound") << ": "
        << counted(errors.size(), "error") << '\n';
    return static_cast<int>(errors.size());
}

}  // namespace carom

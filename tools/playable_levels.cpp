/*
 * Finds level templates that load without errors yet lack what it takes to play or win them. Each
 * path is filtered by its prefix and by the asset check, then built into a throwaway scene where
 * the root's LevelPlayer is inspected; a reason found there becomes one line of the result.
 */
#include "tools/playable_levels.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/json_text.h"
#include "engine/assets/template_builder.h"
#include "engine/core/scene.h"
#include "game/flow/level_player.h"

namespace carom {

namespace {

// Searching backwards from position 0 can match only at the start: "Levels/a" passes,
// "Old/Levels/a" does not.
bool isLevel(const std::string& path) { return path.rfind("Levels/", 0) == 0; }

// Why the loaded level cannot be played, if it cannot. Its fields are read from a scratch build,
// where no hook runs.
std::optional<std::string> unplayable(const Template& level) {
    Scene scratch;
    std::vector<std::string> errors;
    // The root belongs to `scratch` and goes with it on return, so the reason is handed back as
    // its own string.
    const Entity* root = buildTemplate(scratch, level, nullptr, false, errors).root;
    const LevelPlayer* rules = root ? root->getComponent<LevelPlayer>() : nullptr;
    if (!rules) return "no LevelPlayer on the root: the level cannot be played";
    if (rules->sumEnemy < 1)
        return "component \"LevelPlayer\": field \"sumEnemy\": expected at least 1 enemy to count, got " +
               std::to_string(rules->sumEnemy) + ": the level cannot be won";
    return std::nullopt;
}

}  // namespace

std::vector<std::string> unplayableLevels(Assets& assets, const std::vector<std::string>& paths) {
    std::vector<std::string> lines;
    for (const std::string& path : paths) {
        if (!isLevel(path) || !assets.check(path).empty()) continue;
        const std::shared_ptr<const Template> level = assets.load(path);
        if (!level) continue;
        if (std::optional<std::string> why = unplayable(*level))
            lines.push_back(AssetRoot::fileName(path) + ": entity " + quote(level->root().path) + ": " +
                            *why);
    }
    return lines;
}

}  // namespace carom

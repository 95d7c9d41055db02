/*
 * Prepares the asset folder for tests that need a level with rules, by copying the fixtures and
 * then adding a component to the level's JSON.
 */
#include "tests/tools/playable_fixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/registry.h"
#include "game/flow/flow_registry.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/assets/test_components.h"

namespace carom::test {

void copyPlayableFixtures(ComponentRegistry& registry, const TempAssets& dir) {
    registerTestComponents(registry);
    registerFlowComponents(registry);
    dir.copyFixtures();
    std::ifstream in(std::string(CAROM_ASSET_FIXTURES) + "/Levels/Level_1.json");
    nlohmann::ordered_json level = nlohmann::ordered_json::parse(in);
    level["components"].push_back({{"type", "LevelPlayer"}, {"sumEnemy", 1}});
    // This must follow copyFixtures, since it replaces the plain copy of the level; the source
    // fixture stays unchanged.
    dir.write("Levels/Level_1.json", level.dump(2));
}

}  // namespace carom::test

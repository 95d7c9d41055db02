/*
 * Answers which level numbers can be played by asking the current assets for their templates on
 * each call, so nothing is remembered here between calls.
 */
#include "game/flow/level_catalog.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "game/flow/main_home_controller.h"
#include "game/save/data_manager.h"

namespace carom {

std::string LevelCatalog::pathOf(int level) { return MainHomeController::LevelPath + std::to_string(level); }

bool LevelCatalog::exists(int level) {
    const Assets* assets = Assets::current();
    return assets && level >= 1 && level <= DataManager::TotalLevel && assets->exists(pathOf(level));
}

bool LevelCatalog::loads(int level) {
    Assets* assets = Assets::current();
    return exists(level) && assets->load(pathOf(level)) != nullptr;
}

int LevelCatalog::last() {
    int n = 0;
    while (n < DataManager::TotalLevel && exists(n + 1)) ++n;
    return n;
}

int LevelCatalog::nearest(int level) {
    if (exists(level)) return level;
    // With levels 1 to 12, 0 gives 1 and 40 gives 12; max keeps clamp's upper bound from falling
    // below 1.
    return std::clamp(level, 1, std::max(last(), 1));
}

}  // namespace carom

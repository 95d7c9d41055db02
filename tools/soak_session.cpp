/*
 * Swaps process-wide settings of the game (current assets, screen size, link launcher, ad lock)
 * for ones fit for a soak, and puts the old ones back at the end. The constructor saves and
 * replaces them, build then starts one session after another on the same store, and the destructor
 * restores them.
 */
#include "tools/soak_session.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "game/ads/bridge.h"
#include "game/flow/level_catalog.h"
#include "game/save/data_manager.h"
#include "game/save/prefs.h"
#include "tools/game_scene.h"

namespace carom {
namespace {

// A phone's portrait screen.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

}  // namespace

SoakWorld::SoakWorld(const std::filesystem::path& root, const ComponentRegistry& registry)
    : assets_(root, registry),
      previousAssets_(Assets::current()),
      previousLock_(Bridge::startLocked),
      previousLauncher_(setUrlLauncher([](const std::string&) { return true; })),
      previousWidth_(Screen::width()),
      previousHeight_(Screen::height()) {
    Assets::setCurrent(&assets_);
    Screen::setSize(kWidth, kHeight);
}

SoakWorld::~SoakWorld() {
    Screen::setSize(previousWidth_, previousHeight_);
    setUrlLauncher(previousLauncher_);
    Bridge::startLocked = previousLock_;
    Assets::setCurrent(previousAssets_);
    // The store is a member, destroyed right after this body, so Prefs has to let go of it first.
    Prefs::use(nullptr);
}

std::vector<int> SoakWorld::levels() const {
    std::vector<int> found;
    for (int n = 1; n <= LevelCatalog::last(); ++n) found.push_back(n);
    return found;
}

std::unique_ptr<Scene> SoakWorld::build(const RestartStep& session, std::uint32_t seed) {
    // A new run of the game over the same store: what a run keeps in memory starts afresh.
    Prefs::use(store_.get());
    if (session.level > 0) {
        DataManager::setCurrentLevel(session.level);
        // The last level only ever rises here: with 7 stored, a session on level 12 makes it 12
        // and one on level 3 leaves it at 7.
        if (DataManager::LastLevel() < session.level) DataManager::setLastLevel(session.level);
    }
    Bridge::startLocked = !session.ads;
    auto scene = std::make_unique<Scene>();
    scene->random().seed(seed);
    prepareGameScene(*scene, assets_, session.ads);
    if (!assets_.instantiate(*scene, kGameScreen)) return nullptr;
    return scene;
}

}  // namespace carom

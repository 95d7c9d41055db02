/*
 * Runs the level being played: takes its number from the stored data, replaces the old level
 * entity with a new one and moves on to the next, skipped or selected level. These roads end in
 * StartLevel, which reads the stored current level, so a caller must store the number it wants
 * first. LoadLevel then removes the old level, instantiates the template under LevelPlay and
 * stores the number again only when that worked.
 */
#include "game/flow/main_home_controller.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/ads/bridge.h"
#include "game/ads/interstitial_position.h"
#include "game/flow/level_catalog.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_scene.h"
#include "game/save/data_manager.h"
#include "game/util/widgets.h"

namespace carom {

void MainHomeController::onCreated() { instance = this; }

void MainHomeController::onRemoved() {
    if (instance == this) instance = nullptr;
}

MainHomeScene* MainHomeController::screen() const {
    return mainHomeScene ? mainHomeScene.component<MainHomeScene>() : MainHomeScene::instance;
}

// The raw level pointer is handed out only while the root's handle is live and the root is not
// being removed, so callers get null during a level change and not a pointer to a dying level.
LevelPlayer* MainHomeController::currentLevel() {
    MainHomeController* c = instance;
    if (!c || !c->levelRoot || c->levelRoot->removing()) return nullptr;
    return c->currentLevelPlayer;
}

namespace {

// A stored level that is not a level here (a damaged or foreign store) is put back in range
// before anything plays it, so the game never starts on an empty play area.
void mendStored(const char* key, int (*get)(), void (*set)(int)) {
    // With 50 levels in place, a stored 73 becomes 50 and a stored 0 becomes 1; a valid number is
    // not written again.
    const int stored = get();
    const int mended = LevelCatalog::nearest(stored);
    if (mended == stored) return;
    Log::error(std::string("stored ") + key + " " + std::to_string(stored) + " is not a level here (1 to " +
               std::to_string(LevelCatalog::last()) + "): mended to " + std::to_string(mended));
    set(mended);
}

}  // namespace

bool MainHomeController::HasNextLevel() const {
    const int next = DataManager::CurrentLevel() + 1;
    // Tests that the next template really loads, so a broken one stops the move before any stored
    // number has changed.
    if (LevelCatalog::loads(next)) return true;
    Log::error("no level after " + std::to_string(DataManager::CurrentLevel()) + ": " + LevelCatalog::pathOf(next) +
               " is missing or broken; the player stays on this level");
    return false;
}

void MainHomeController::onStart() {
    if (unlockAllLevel) {
        DataManager::setLastLevel(DataManager::TotalLevel);
        // The game's last level, or the last one there is while the set is not complete.
        DataManager::setCurrentLevel(LevelCatalog::nearest(DataManager::TotalLevel));
    }
    // Test mode stops here, after the unlock but before a stored number is mended or a level
    // started.
    if (isTest) return;
    mendStored("CURRENT_LEVEL", &DataManager::CurrentLevel, &DataManager::setCurrentLevel);
    mendStored("CURRENT_LEVEL_SELECT", &DataManager::CurrentLevelSelect, &DataManager::setCurrentLevelSelect);
    MainHomeScene* s = screen();
    if (!s) {
        StartLevel();
        return;
    }
    s->StartFadeScreen([this] {
        CurrentLevelID = DataManager::CurrentLevel();
        StartLevel();
    });
}

void MainHomeController::StartLevel() {
    Log::line("startLevel");
    CurrentLevelID = DataManager::CurrentLevel();
    LoadLevel(CurrentLevelID);
    setLabel(textLevel, "Level " + std::to_string(CurrentLevelID));
    Log::line("startLevel_" + std::to_string(CurrentLevelID));
}

void MainHomeController::LoadLevel(int id) {
    const std::string path = LevelPath + std::to_string(id);
    // The id is already in hand because DestroyLevel overwrites the stored current level with the
    // selected one. With 5 current and 3 selected, the store holds 3 after this call, then 5 again
    // once level 5 has loaded, but stays 3 if it fails.
    DestroyLevel();
    Assets* assets = Assets::current();
    Entity* root = assets ? assets->instantiate(scene(), path, LevelPlay.get(), false) : nullptr;
    levelRoot = root ? root->handle() : EntityHandle{};
    Log::line("tess");
    currentLevelPlayer = root ? root->getComponent<LevelPlayer>() : nullptr;
    CurrentLevelID = id;
    // A level that is not there is not saved as the current one, or every start would come back
    // to an empty play area; the stored level stays the one chosen last.
    if (!root) {
        Log::error("level " + path + " did not load (missing or broken): the stored level stays " +
                   std::to_string(DataManager::CurrentLevel()));
        return;
    }
    DataManager::setCurrentLevel(id);
}

void MainHomeController::removeLevelRoot() {
    scene().destroy(levelRoot);
    levelRoot = {};
    currentLevelPlayer = nullptr;
}

void MainHomeController::DestroyLevel() {
    removeLevelRoot();
    DataManager::setCurrentLevel(DataManager::CurrentLevelSelect());
    if (Assets* assets = Assets::current()) assets->unloadUnused();
}

void MainHomeController::PlayLevel() { StartLevel(); }

void MainHomeController::PlayCurrentLevel() {
    removeLevelRoot();
    StartLevel();
}

void MainHomeController::RePlayLevel() {
    removeLevelRoot();
    StartLevel();
}

void MainHomeController::SkipLevel() {
    if (!HasNextLevel()) return;
    removeLevelRoot();
    DataManager::setCurrentLevel(DataManager::CurrentLevel() + 1);
    CurrentLevelID = DataManager::CurrentLevel();
    if (DataManager::LastLevel() < CurrentLevelID) DataManager::setLastLevel(CurrentLevelID);
    StartLevel();
}

void MainHomeController::NextLevelAction() {
    if (!HasNextLevel()) return;
    DataManager::setCurrentLevel(DataManager::CurrentLevel() + 1);
    // The last level only rises here: going from 4 to 5 with 9 stored leaves 9.
    if (DataManager::LastLevel() < DataManager::CurrentLevel()) DataManager::setLastLevel(DataManager::CurrentLevel());
    PlayNextLevel();
}

void MainHomeController::PlayNextLevel() {
    // Must come before StartLevel, whose DestroyLevel copies the selection into the current level;
    // even a failed load then leaves the new number stored.
    DataManager::setCurrentLevelSelect(DataManager::CurrentLevel());
    CurrentLevelID = DataManager::CurrentLevel();
    removeLevelRoot();
    StartLevel();
    if (MainHomeScene* s = screen()) s->isWin = false;
}

void MainHomeController::PlaySelectLevel() {
    MainHomeScene* s = screen();
    if (!s) return;
    s->StartFadeScreen([this] {
        if (Bridge* bridge = Bridge::instance) bridge->ShowInterstitial(InterstitialPosition::SelectLevelClick);
        // Looked up again because the callback may run after the screen found above is gone.
        MainHomeScene* sc = screen();
        if (sc) {
            setShown(sc->ParentLevel, true);
            setShown(sc->Image_Play, false);
        }
        DataManager::setCurrentLevel(DataManager::CurrentLevelSelect());
        if (sc) {
            setShown(sc->containerSelect, false);
            setShown(sc->panel_Top, true);
        }
        Log::line("testxem");
        StartLevel();
    });
}

void MainHomeController::ClosePopUpLv() {
    if (!HasNextLevel()) return;
    DataManager::setCurrentLevel(DataManager::CurrentLevel() + 1);
    // PlaySelectLevel copies the selection over the current level, so without this line it would
    // start the old selection again.
    DataManager::setCurrentLevelSelect(DataManager::CurrentLevel());
    PlaySelectLevel();
}

}  // namespace carom

#include "game/flow/main_home_controller.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/ads/bridge.h"
#include "game/ads/interstitial_position.h"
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
    Entity* e = mainHomeScene.get();
    return e ? e->getComponent<MainHomeScene>() : MainHomeScene::instance;
}

LevelPlayer* MainHomeController::currentLevel() {
    MainHomeController* c = instance;
    if (!c || !c->levelRoot || c->levelRoot->removing()) return nullptr;
    return c->currentLevelPlayer;
}

void MainHomeController::onStart() {
    if (unlockAllLevel) {
        DataManager::setLastLevel(DataManager::TotalLevel);
        DataManager::setCurrentLevel(DataManager::TotalLevel);
    }
    if (isTest) return;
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
        Log::line("level " + path + " did not load (missing or broken): the stored level stays " +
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
    removeLevelRoot();
    DataManager::setCurrentLevel(DataManager::CurrentLevel() + 1);
    CurrentLevelID = DataManager::CurrentLevel();
    if (DataManager::LastLevel() < CurrentLevelID) DataManager::setLastLevel(CurrentLevelID);
    StartLevel();
}

void MainHomeController::NextLevelAction() {
    DataManager::setCurrentLevel(DataManager::CurrentLevel() + 1);
    if (DataManager::LastLevel() < DataManager::CurrentLevel()) DataManager::setLastLevel(DataManager::CurrentLevel());
    PlayNextLevel();
}

void MainHomeController::PlayNextLevel() {
    DataManager::setCurrentLevelSelect(DataManager::CurrentLevel());
    CurrentLevelID = DataManager::CurrentLevel();
    removeLevelRoot();
    StartLevel();
    if (MainHomeScene* s = screen()) s->isWin = false;
}

void MainHomeController::PlaySeLectLevel() {
    MainHomeScene* s = screen();
    if (!s) return;
    s->StartFadeScreen([this] {
        if (Bridge* bridge = Bridge::instance) bridge->ShoWinterstitial(InterstitialPosition::SelectLevelClick);
        MainHomeScene* sc = screen();
        if (sc) {
            setShown(sc->PrentLevel, true);
            setShown(sc->Image_Play, false);
        }
        DataManager::setCurrentLevel(DataManager::CurrentLevelSelect());
        if (sc) {
            setShown(sc->containerSeclect, false);
            setShown(sc->panel_Top, true);
        }
        Log::line("testxem");
        StartLevel();
    });
}

void MainHomeController::ClosePopUpLv() {
    DataManager::setCurrentLevel(DataManager::CurrentLevel() + 1);
    DataManager::setCurrentLevelSelect(DataManager::CurrentLevel());
    PlaySeLectLevel();
}

}  // namespace carom

/*
 * Turns the live scene into one flat ScreenState per call of read(). The constructor hooks
 * counters onto the replay buttons, clicks raise them between reads, and read() hands the totals
 * over and sets them back to zero. What belongs to the game screen comes from the current
 * MainHomeScene, MainHomeController and LevelPlayer, and is filled in only when that MainHomeScene
 * lives in the probed scene.
 */
#include "tools/screen_probe.h"

#include <string>
#include <utility>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/ads/house_ads.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/menus/rate_controller.h"
#include "tools/screen_controls.h"

namespace carom {
namespace {

bool shown(EntityHandle handle) {
    const Entity* e = handle.get();
    return e && !e->removing() && e->activeInHierarchy();
}

// The house ad's root takes the template's name.
std::string adRootName() {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
    const std::string path = kHouseAdTemplate;
    return path.substr(path.rfind('/') + 1);
}

LevelKey levelOnScreen() {
    const MainHomeController* controller = MainHomeController::instance;
    const Entity* root = controller ? controller->levelRoot.get() : nullptr;
    // A root on its way out already counts as no level: the default key has generation 0, which
    // converts to false.
    if (!root || root->removing()) return {};
    return {controller->levelRoot.index(), controller->levelRoot.generation()};
}

bool decided(const MainHomeScene& screen) {
    const LevelPlayer* level = MainHomeController::currentLevel();
    // Until its first frame a level has not counted its enemies yet.
    const bool allDead = level && level->started() && level->countEnemy <= 0;
    return screen.isDie || screen.isLose || screen.isWin || allDead;
}

}  // namespace

ScreenProbe::ScreenProbe(Scene& scene) : scene_(scene) {
    listen(soak::kHudReplay, hudReplays_);
    // The win and the lose popup add to one counter, so a reader cannot tell which was pressed.
    listen(soak::kWinReplay, popupReplays_);
    listen(soak::kLoseReplay, popupReplays_);
}

void ScreenProbe::listen(const char* path, const std::shared_ptr<int>& presses) {
    Entity* e = scene_.find(path);
    Button* button = e ? e->getComponent<Button>() : nullptr;
    if (button) button->onClick += [presses] { ++*presses; };
}

Entity* ScreenProbe::adOnScreen(const Scene& scene) {
    Entity* ad = scene.find(adRootName());
    return ad && ad->activeInHierarchy() ? ad : nullptr;
}

ScreenState ScreenProbe::read(bool applicationPaused) {
    ScreenState s;
    s.clock = scene_.time().time();
    s.paused = applicationPaused;
    s.ad = adOnScreen(scene_) != nullptr;
    // Drained before the early return below, so presses made while another screen is current do
    // not pile up for a later read.
    s.hudReplays = std::exchange(*hudReplays_, 0);
    s.popupReplays = std::exchange(*popupReplays_, 0);
    // Another scene's game screen is not this one's.
    const MainHomeScene* screen = MainHomeScene::instance;
    if (!screen || &screen->scene() != &scene_) return s;
    s.popup = shown(screen->popUpWin) || shown(screen->popUpLose);
    s.ratePrompt = RateController::promptOpen();
    s.settings = shown(screen->settingPopup);
    s.menu = shown(screen->Image_Play);
    s.decided = decided(*screen);
    s.level = levelOnScreen();
    if (const MainHomeController* controller = MainHomeController::instance)
        s.levelNumber = controller->CurrentLevelID;
    return s;
}

}  // namespace carom

/*
 * Plays one level in a scene of its own by swapping process-wide state for the run's and ticking
 * that scene on demand. The constructor installs the session, records the level through
 * DataManager and sizes the screen, and only then builds the screen template. Win, loss and stars
 * are read afresh from the screen's static instance, while the first deciding tick is remembered.
 */
#include "tools/level_run.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/screen.h"
#include "engine/store/store.h"
#include "game/ads/bridge.h"
#include "game/flow/level_player.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/save/data_manager.h"
#include "game/save/prefs.h"
#include "tools/game_scene.h"

namespace carom {

// Keeps the store, the ads switch and the current assets of the run, and puts them back.
struct LevelRun::Session {
    // The old assets and lock are read in the initializer list, before the body overwrites them.
    explicit Session(Assets& a) : assets(a), previousAssets(Assets::current()), previousLock(Bridge::startLocked) {
        Prefs::use(store.get());
        Assets::setCurrent(&assets);
        Bridge::startLocked = true;
    }
    ~Session() {
        Bridge::startLocked = previousLock;
        Assets::setCurrent(previousAssets);
        // Members are destroyed after this body, so Prefs lets go of the store while it still
        // exists.
        Prefs::use(nullptr);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::unique_ptr<Store> store = Store::openInMemory();
    Assets& assets;
    Assets* previousAssets;
    bool previousLock;
};

LevelRun::LevelRun(Assets& assets, int level, int width, int height) : session_(std::make_unique<Session>(assets)) {
    DataManager::setCurrentLevel(level);
    DataManager::setCurrentLevelSelect(level);
    DataManager::setLastLevel(level);
    Screen::setSize(width, height);
    scene_ = std::make_unique<Scene>();
    prepareGameScene(*scene_, session_->assets, false);
    built_ = session_->assets.instantiate(*scene_, kGameScreen) != nullptr;
}

// The scene goes first: its components still reach the store and the assets as they are removed.
LevelRun::~LevelRun() { scene_.reset(); }

Assets& LevelRun::assets() { return session_->assets; }

void LevelRun::play(Replay replay) { scene_->system<Input>().play(std::move(replay), throughMainCamera(*scene_)); }

void LevelRun::tick() {
    scene_->tick();
    ++ticks_;
    // The count is already raised, so a level decided in the first tick records 1; later ticks
    // cannot overwrite it.
    if (decidedAt_ < 0 && decided()) decidedAt_ = ticks_;
}

LevelPlayer* LevelRun::level() const { return MainHomeController::currentLevel(); }

bool LevelRun::won() const {
    const MainHomeScene* screen = MainHomeScene::instance;
    // A death outranks a win: with both flags set this is false and lost() is true.
    return screen && screen->isWin && !screen->isDie;
}

bool LevelRun::lost() const {
    const MainHomeScene* screen = MainHomeScene::instance;
    return screen && screen->isDie;
}

bool LevelRun::settled(float speed) const {
    const MainHomeScene* screen = MainHomeScene::instance;
    const LevelPlayer* lv = level();
    if (!screen || !lv || screen->playBlocked()) return false;
    // Only dynamic bodies count, by the length of their velocity: (0.3, 0.4) is a speed of 0.5.
    for (const Body* b : lv->entity().getComponentsInChildren<Body>())
        if (b->bodyType() == BodyType::Dynamic && b->velocity().length() > speed) return false;
    return true;
}

// won() is true only when the screen exists, so the pointer needs no second test.
int LevelRun::stars() const { return won() ? MainHomeScene::instance->countStar : 0; }

}  // namespace carom

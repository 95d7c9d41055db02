#include "bench/game_screen_run.h"

#include <stdexcept>

#include "engine/render/screen.h"
#include "game/ads/bridge.h"
#include "game/save/prefs.h"
#include "tools/all_components.h"
#include "tools/game_scene.h"

namespace carom::bench {
namespace {

// The opening fade and the level's own gates, with room to spare.
constexpr int kSettleTicks = 180;

}  // namespace

GameScreenRun::GameScreenRun(int width, int height) {
    registerAllComponents(registry_);
    Prefs::use(store_.get());
    assets_ = std::make_unique<Assets>(Assets::defaultRoot(), registry_);
    Assets::setCurrent(assets_.get());
    Screen::setSize(width, height);
    Bridge::startLocked = true;
    scene_ = std::make_unique<Scene>();
    prepareGameScene(*scene_, *assets_, false);
    if (!assets_->instantiate(*scene_, kGameScreen))
        throw std::runtime_error("the game screen did not build");
    for (int i = 0; i < kSettleTicks; ++i) scene_->tick();
}

GameScreenRun::~GameScreenRun() {
    scene_.reset();
    Bridge::startLocked = false;
    Assets::setCurrent(nullptr);
    Prefs::use(nullptr);
}

}  // namespace carom::bench

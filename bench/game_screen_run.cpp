/*
 * Sets up the game screen for benchmarks and taps its widgets. The constructor points process-wide
 * settings at this object's own store and assets, and the destructor clears them, so two runs must
 * not overlap.
 */
#include "bench/game_screen_run.h"

#include <stdexcept>

#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/bridge.h"
#include "game/save/data_manager.h"
#include "game/save/prefs.h"
#include "tools/all_components.h"
#include "tools/game_scene.h"

namespace carom::bench {
namespace {

// A button acts a tenth of a second after the click.
constexpr int kPressTicks = 8;

}  // namespace

GameScreenRun::GameScreenRun(int width, int height, int level, int settleTicks) {
    registerAllComponents(registry_);
    Prefs::use(store_.get());
    assets_ = std::make_unique<Assets>(Assets::defaultRoot(), registry_);
    Assets::setCurrent(assets_.get());
    Screen::setSize(width, height);
    // Set before the screen is built, as --no-ads does.
    Bridge::startLocked = true;
    DataManager::setCurrentLevel(level);
    DataManager::setCurrentLevelSelect(level);
    if (DataManager::LastLevel() < level) DataManager::setLastLevel(level);
    scene_ = std::make_unique<Scene>();
    prepareGameScene(*scene_, *assets_, false);
    if (!assets_->instantiate(*scene_, kGameScreen))
        throw std::runtime_error("the game screen did not build");
    for (int i = 0; i < settleTicks; ++i) scene_->tick();
}

GameScreenRun::~GameScreenRun() {
    // The scene goes first, while the assets and preferences its components may use are still in
    // place.
    scene_.reset();
    Bridge::startLocked = false;
    Assets::setCurrent(nullptr);
    Prefs::use(nullptr);
}

void GameScreenRun::tap(const std::string& path) {
    Entity* e = scene_->find(path);
    UiRect* rect = e ? e->getComponent<UiRect>() : nullptr;
    if (!rect) throw std::runtime_error("no widget at " + path);
    // The widget's box has y upwards; pointer events have it downwards.
    const Vec2 c = rect->screenBox().center();
    // In a screen 960 high, a centre at y 900 becomes 60.
    const Vec2 at{c.x, static_cast<float>(Screen::height()) - c.y};
    Input& input = scene_->system<Input>();
    input.queue(PointerEvent{PointerAction::Down, at});
    // This tick keeps press and release in separate ticks.
    scene_->tick();
    input.queue(PointerEvent{PointerAction::Up, at});
    // Nine ticks: one takes in the release, and eight more, about 0.13 s, cover the button's
    // delay.
    for (int i = 0; i <= kPressTicks; ++i) scene_->tick();
}

}  // namespace carom::bench

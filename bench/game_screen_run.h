#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"

namespace carom::bench {

// The game screen as `carom --no-ads` builds it, over a fresh in-memory store (so on level 1),
// run past its opening fade until the level stands on screen and nothing moves by itself.
class GameScreenRun {
public:
    GameScreenRun(int width, int height);
    ~GameScreenRun();
    GameScreenRun(const GameScreenRun&) = delete;
    GameScreenRun& operator=(const GameScreenRun&) = delete;

    Scene& scene() { return *scene_; }
    Assets& assets() { return *assets_; }

private:
    std::unique_ptr<Store> store_ = Store::openInMemory();
    ComponentRegistry registry_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace carom::bench

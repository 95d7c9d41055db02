#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"

namespace carom::bench {

// Past the opening fade and the level's own gates, and before any level's enemies can have
// reached the player (level 5's walker takes about seven seconds).
inline constexpr int kSettleTicks = 100;

// The game screen as `carom --no-ads --level N` builds it, over a fresh in-memory store, run for
// `settleTicks` (by default until the level stands on screen, still undecided).
class GameScreenRun {
public:
    GameScreenRun(int width, int height, int level = 1, int settleTicks = kSettleTicks);
    ~GameScreenRun();
    GameScreenRun(const GameScreenRun&) = delete;
    GameScreenRun& operator=(const GameScreenRun&) = delete;

    Scene& scene() { return *scene_; }
    Assets& assets() { return *assets_; }
    // A finger down and up on the middle of the widget at `path`, then time for its press to act.
    void tap(const std::string& path);

private:
    std::unique_ptr<Store> store_ = Store::openInMemory();
    ComponentRegistry registry_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace carom::bench

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/platform/web_address.h"
#include "engine/store/store.h"
#include "tools/soak_player.h"

namespace carom {

class ComponentRegistry;
class Scene;

// What every game screen of a soak shares, set up for it and put back afterwards: one in-memory
// store (progress carries over from session to session, as between runs of the game), the
// assets, a browser that opens nothing, and the screen size.
class SoakWorld {
public:
    SoakWorld(const std::filesystem::path& root, const ComponentRegistry& registry);
    ~SoakWorld();
    SoakWorld(const SoakWorld&) = delete;
    SoakWorld& operator=(const SoakWorld&) = delete;

    // The level numbers that have a template under "Levels/", in order.
    std::vector<int> levels() const;

    // The game screen in a new scene whose random source starts from `seed`, with the house ads
    // or with advertising locked, the level of `session` stored as the current one. Nothing
    // when the screen cannot be built (its errors are in the log).
    std::unique_ptr<Scene> build(const RestartStep& session, std::uint32_t seed);

private:
    std::unique_ptr<Store> store_ = Store::openInMemory();
    Assets assets_;
    Assets* previousAssets_;
    bool previousLock_;
    UrlLauncher previousLauncher_;
    int previousWidth_, previousHeight_;
};

}  // namespace carom

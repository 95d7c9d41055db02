// Fuzz target: any bytes as the text of a level template, read and checked as a load does (its
// nested templates come from the game's assets), then built into a scene set up as the game's and
// run for one tick (some inputs for longer), every hook of the game's components included.
// Run with the project's driver (fuzz_template, tests/fuzz/fuzz_driver.h), or with libFuzzer:
// build with clang and -DCAROM_FUZZ=ON, then ./fuzz_template_libfuzzer assets
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/settings_matrix.h"
#include "tools/all_components.h"

namespace {

struct Game {
    Game() {
        carom::Log::setEcho(carom::Log::Echo::Nothing);
        carom::registerAllComponents(registry);
        carom::Assets::setCurrent(&assets);
    }
    carom::ComponentRegistry registry;
    carom::Assets assets{carom::Assets::defaultRoot(), registry};
};

// One tick runs every created and first-frame hook and one step of the physics. One input in
// sixteen, picked by its bytes so that a kept input replays the same, is played for five seconds
// of game time: long enough for the enemies to start looking for the player and the props to fall.
int ticksFor(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash % 16 == 0 ? 300 : 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    std::vector<std::string> errors;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<const carom::Template> loaded = game.assets.read("Levels/Fuzz", text, errors);
    if (!loaded) return -1;
    carom::Scene scene;
    game.assets.settings().applyLayers(scene.layers());
    scene.system<carom::PhysicsWorld>().setCollisionMatrix(
        carom::collisionMatrixFrom(game.assets.settings()));
    game.assets.instantiate(scene, *loaded);
    for (int i = 0, n = ticksFor(text); i < n; ++i) scene.tick();
    return 0;
}

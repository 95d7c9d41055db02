// libFuzzer target: any bytes as the text of a level template, read, built and woken in a scene.
// Run: build with -DCAROM_FUZZ=ON (clang), then ./fuzz_template tests/engine/assets/fixtures/Levels
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/template_reader.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/engine/assets/test_components.h"

namespace {

struct World {
    World() {
        carom::Log::setEcho(false);
        carom::test::registerTestComponents(registry);
    }
    carom::ComponentRegistry registry;
    carom::Assets assets{CAROM_ASSET_FIXTURES, registry};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    carom::TemplateReader reader(world.assets.root(), world.registry, world.assets.settings().layers(),
                                 [](const std::string& path) {
                                     std::shared_ptr<const carom::Template> t = world.assets.load(path);
                                     return carom::NestedTemplate{t, t ? "" : "not found", {}};
                                 });
    std::vector<std::string> errors;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<const carom::Template> loaded = reader.read("Levels/Fuzz", text, errors);
    if (loaded) {
        carom::Scene scene;
        world.assets.instantiate(scene, *loaded);
        scene.tick();
    }
    return 0;
}

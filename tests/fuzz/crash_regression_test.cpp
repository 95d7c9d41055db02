// The inputs that once crashed a fuzz target, kept under crashes/, read and run the way the
// target runs them: each is refused with a clear error naming the file, or now plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/scene.h"
#include "engine/input/replay.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/settings_matrix.h"
#include "tools/all_components.h"

namespace carom {
namespace {

const std::filesystem::path kCrashes = CAROM_FUZZ_CRASHES;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The kept inputs of a folder, leaving out the file that keeps an empty folder in git.
std::vector<std::filesystem::path> kept(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kCrashes / folder))
        if (entry.path().filename().string()[0] != '.') files.push_back(entry.path());
    return files;
}

// Each kept template with the errors it is refused with; none: it loads and plays.
const std::map<std::string, std::vector<std::string>> kTemplates = {
    // nlohmann::json throws out_of_range, not parse_error, for a number no double holds.
    {"number_overflow.json", {"Levels/Fuzz.json: malformed JSON: number overflow parsing '1e+2020'"}},
    // An enemy's gun collider 100000 units from its body: Box2D's own mass sum asserted.
    {"collider_far_from_its_body.json", {}},
    // A thousand boxes piled in one spot took Box2D a second a step: a run timed out.
    {"pile_of_a_thousand_boxes.json",
     {"Levels/Fuzz.json: 1008 colliders, more than the 256 one template may hold (nested templates "
      "included)"}},
};

TEST(KeptCrashes, EachTemplateIsRefusedWithItsErrorOrPlaysFiveSeconds) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    Assets assets(Assets::defaultRoot(), registry);
    Assets::setCurrent(&assets);
    for (const auto& file : kept("template")) {
        const auto expected = kTemplates.find(file.filename().string());
        ASSERT_NE(expected, kTemplates.end()) << "no expectation for " << file;
        std::vector<std::string> errors;
        std::shared_ptr<const Template> loaded = assets.read("Levels/Fuzz", fileText(file), errors);
        EXPECT_EQ(errors, expected->second) << file;
        EXPECT_EQ(loaded == nullptr, !expected->second.empty()) << file;
        if (!loaded) continue;
        Scene scene;
        assets.settings().applyLayers(scene.layers());
        scene.system<PhysicsWorld>().setCollisionMatrix(collisionMatrixFrom(assets.settings()));
        ASSERT_NE(assets.instantiate(scene, *loaded), nullptr) << file;
        for (int i = 0; i < 300; ++i) scene.tick();
    }
    Assets::setCurrent(nullptr);
}

TEST(KeptCrashes, EachReplayIsRefusedWithALineNamingIt) {
    for (const auto& file : kept("replay")) {
        try {
            Replay::parse(fileText(file), "fuzz.replay");
            ADD_FAILURE() << "read without an error: " << file;
        } catch (const ReplayError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("fuzz.replay:", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace carom

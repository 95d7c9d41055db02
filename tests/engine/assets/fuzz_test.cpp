#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/assets/test_components.h"

namespace carom {
namespace {

std::string fixtureText(const std::string& relative) {
    std::ifstream in(std::filesystem::path(CAROM_ASSET_FIXTURES) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One random damage: a truncation, a flipped bit, a deleted run, or a JSON-significant byte put in.
std::string mutate(std::string text, std::mt19937& rng) {
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    switch (pick(4)) {
        case 0:
            text.resize(pick(text.size()));
            break;
        case 1:
            text[pick(text.size())] ^= static_cast<char>(1 << pick(8));
            break;
        case 2: {
            std::size_t at = pick(text.size());
            text.erase(at, 1 + pick(16));
            break;
        }
        default: {
            static const std::string significant = "{}[]\":,0-.e/\\ntf\x00\xff";
            text.insert(pick(text.size() + 1), 1, significant[pick(significant.size())]);
            break;
        }
    }
    return text;
}

// Damaged copies of a valid level (which holds nested templates) load or fail cleanly: either a
// tree comes back, or at least one error line and nothing is built.
TEST(TemplateFuzz, DamagedTemplatesNeverCrashTheLoader) {
    ComponentRegistry registry;
    test::registerTestComponents(registry);
    test::TempAssets dir;
    dir.copyFixtures();
    const std::string original = fixtureText("Levels/Level_1.json");
    Assets assets(dir.dir(), registry);
    // Held, so only the damaged level is read afresh each time.
    std::shared_ptr<const Template> player = assets.load("Prefabs/Player");
    std::mt19937 rng(1234);
    int loaded = 0;
    for (int i = 0; i < 2000; ++i) {
        std::string text = mutate(original, rng);
        if (i % 3 == 0) text = mutate(text, rng);
        dir.write("Levels/Fuzz.json", text);
        assets.unloadUnused();
        Scene scene;
        LogCapture log;
        Entity* root = assets.instantiate(scene, "Levels/Fuzz");
        if (root) {
            ++loaded;
            EXPECT_TRUE(log.lines().empty());
        } else {
            ASSERT_FALSE(log.lines().empty()) << text;
            EXPECT_EQ(scene.entityCount(), 0u);
        }
    }
    // Some damage leaves valid JSON (a changed number or name): both roads are exercised.
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace carom

/*
 * Runs checkAssets on a playable asset folder with one extra template written into it, and expects
 * exactly the errors listed for that template. Each LevelCase becomes one test: its text is
 * written to its file, and its error list gives both the expected count and the expected lines.
 * The folder is without errors beforehand, so whatever is reported comes from the file just added.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/assets/registry.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/tools/playable_fixture.h"
#include "tools/check_assets.h"

namespace carom {
namespace {

// Every line `carom check-assets` writes but its summary.
std::vector<std::string> errorLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The last line is dropped whatever it says, so the summary must come last. Empty output is
    // left alone, as pop_back on an empty vector is undefined.
    if (!lines.empty()) lines.pop_back();
    return lines;
}

// One template to add and the errors it should cause; an empty list means that it must pass.
struct LevelCase {
    const char* label;
    const char* file;
    const char* text;
    std::vector<std::string> errors;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LevelCase. Without it, a failure would show the struct as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.label; }

class PlayableLevels : public ::testing::TestWithParam<LevelCase> {
protected:
    PlayableLevels() { test::copyPlayableFixtures(registry, dir); }
    ComponentRegistry registry;
    test::TempAssets dir;
};

TEST_P(PlayableLevels, CheckAssetsReportsALevelThatCannotBePlayed) {
    dir.write(GetParam().file, GetParam().text);
    std::ostringstream out;
    // The size is cast because it is unsigned while the error count is an int.
    EXPECT_EQ(checkAssets(dir.dir(), registry, out), static_cast<int>(GetParam().errors.size()));
    EXPECT_EQ(errorLines(out.str()), GetParam().errors);
}

// The labels become test names through the lambda at the end, so they must be unique and hold only
// letters, digits and underscores. A count of 0 loads but cannot be won, whereas a negative one is
// refused on loading. The ammunition case leaves out sumEnemy as well, yet expects just the
// loading error, so the rules for a playable level are not applied to a template that failed to
// load.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayableLevels,
    ::testing::Values(
        LevelCase{"NoLevelPlayer",
                  "Levels/Level_2.json",
                  R"({"name": "Level_2", "children": [{"name": "Floor", "tag": "wall"}]})",
                  {"Levels/Level_2.json: entity \"Level_2\": no LevelPlayer on the root: the level cannot be "
                   "played"}},
        LevelCase{"LevelPlayerBelowTheRoot",
                  "Levels/Level_2.json",
                  R"({"name": "Level_2", "children": [{"name": "Rules",
                      "components": [{"type": "LevelPlayer", "sumEnemy": 2}]}]})",
                  {"Levels/Level_2.json: entity \"Level_2\": no LevelPlayer on the root: the level cannot be "
                   "played"}},
        LevelCase{"NoEnemyToCount",
                  "Levels/Level_2.json",
                  R"({"name": "Level_2", "components": [{"type": "LevelPlayer", "sumEnemy": 0}]})",
                  {"Levels/Level_2.json: entity \"Level_2\": component \"LevelPlayer\": field \"sumEnemy\": "
                   "expected at least 1 enemy to count, got 0: the level cannot be won"}},
        // A negative count is refused as it is read; the level does not load and says why once.
        LevelCase{"NegativeEnemyCount",
                  "Levels/Level_2.json",
                  R"({"name": "Level_2", "components": [{"type": "LevelPlayer", "sumEnemy": -3}]})",
                  {"Levels/Level_2.json: entity \"Level_2\": component \"LevelPlayer\": field \"sumEnemy\": "
                   "expected a count of at least 0, got -3"}},
        LevelCase{"NegativeAmmunition",
                  "Levels/Level_2.json",
                  R"({"name": "Level_2", "components": [{"type": "LevelPlayer", "sumBullet": -2147483648}]})",
                  {"Levels/Level_2.json: entity \"Level_2\": component \"LevelPlayer\": field \"sumBullet\": "
                   "expected a count of at least 0, got -2147483648"}},
        LevelCase{
            "APlayableLevel",
            "Levels/Level_2.json",
            R"({"name": "Level_2", "components": [{"type": "LevelPlayer", "sumEnemy": 3, "sumBullet": 4}]})",
            {}},
        // Only level templates need the rules.
        LevelCase{"NotALevel", "Prefabs/Crate.json", R"({"name": "Crate"})", {}}),
    [](const auto& param) { return std::string(param.param.label); });

}  // namespace
}  // namespace carom

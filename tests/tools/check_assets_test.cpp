/*
 * Runs checkAssets over a temporary asset folder and compares both the number of errors and the
 * whole report. The fixture fills the folder with playable assets, a test writes broken files on
 * top, and run() gathers the report in out. As the text is compared whole, the order of the lines
 * and the closing summary are part of what is checked.
 */
#include "tools/check_assets.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/assets/registry.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/assets/test_components.h"
#include "tests/tools/playable_fixture.h"

namespace carom {
namespace {

class CheckAssets : public ::testing::Test {
protected:
    // The members declared below are already built when this body runs, so the registry and folder
    // can be filled here.
    CheckAssets() { test::copyPlayableFixtures(registry, dir); }
    int run() { return checkAssets(dir.dir(), registry, out); }
    ComponentRegistry registry;
    test::TempAssets dir;
    std::ostringstream out;
};

TEST_F(CheckAssets, ACleanFolderGivesOnlyTheSummary) {
    EXPECT_EQ(run(), 0);
    // The other counts in these tests build on this one: 4 templates and 1 sound before anything
    // is written.
    EXPECT_EQ(out.str(), "checked 4 templates and 1 sound: 0 errors\n");
}

TEST_F(CheckAssets, ReportsEveryErrorOfEveryFileOnce) {
    // This replaces a fixture template, while broken.json is a new one, so the summary goes from 4
    // templates to 5; settings.json does not count as a template.
    dir.write("Prefabs/Weapon.json",
              R"({"name": "Weapon", "components": [{"type": "Nope"}, {"type": "Mover", "speed": "x"}]})");
    dir.write("Effect/broken.json", "{");
    dir.write("settings.json", R"({"layers": {"40": "Far"}})");
    // One error for the settings, one for the broken effect, two for the weapon, one for the
    // player that uses it and two for the level, which places the player twice.
    EXPECT_EQ(run(), 7);
    // The weapon's errors come once, though the player and the level contain it.
    EXPECT_EQ(
        out.str(),
        "settings.json: \"layers\": expected a layer number from 0 to 31, got \"40\"\n"
        "Effect/broken.json: malformed JSON: parse error at line 1, column 2: syntax error while parsing "
        "object key - unexpected end of input; expected string literal\n"
        "Prefabs/Weapon.json: entity \"Weapon\": unknown component \"Nope\"\n"
        "Prefabs/Weapon.json: entity \"Weapon\": component \"Mover\": field \"speed\": expected a number, "
        "got string\n"
        "Prefabs/Player.json: entity \"Player/Body/Gun\": field \"template\": template \"Prefabs/Weapon\" "
        "does not load\n"
        "Levels/Level_1.json: entity \"Level_1/Hero\": field \"template\": template \"Prefabs/Player\" does "
        "not load\n"
        "Levels/Level_1.json: entity \"Level_1/Second\": field \"template\": template \"Prefabs/Player\" "
        "does not load\n"
        "checked 5 templates and 1 sound: 7 errors\n");
}

TEST_F(CheckAssets, ReportsEveryBrokenSoundDefinitionMusicIncluded) {
    dir.write("Audio/x.json", R"({"type": "effect", "layers": [{"wave": "sqare", "frequency": 440}]})");
    dir.write("Audio/Music/theme.json", R"({"type": "music", "tempo": 500, "tracks": []})");
    dir.write("Audio/Dialog/hello.json", "{\"type\": ");
    // A sound with no fault adds to the count but not to the errors: 1 fixture and 4 new files
    // make 5 sounds, 3 of them broken.
    dir.write("Audio/Dialog/fine.json", R"({"type": "effect", "layers": [{"wave": "noise"}]})");
    EXPECT_EQ(run(), 3);
    EXPECT_EQ(out.str(),
              "Audio/Dialog/hello.json: parse error at line 1, column 10: syntax error while parsing value - "
              "unexpected end of input; expected '[', '{', or a literal\n"
              "Audio/Music/theme.json: tempo: 500 is out of range (30 to 300)\n"
              "Audio/x.json: layers[0].wave: unknown waveform \"sqare\" (expected sine, square, triangle, saw "
              "or noise)\n"
              "checked 4 templates and 5 sounds: 3 errors\n");
}

TEST_F(CheckAssets, AMissingFolderIsAnError) {
    EXPECT_EQ(checkAssets(dir.dir() / "nope", registry, out), 1);
    // With no folder there is nothing to count, so the message stands without a summary.
    EXPECT_EQ(out.str(), "asset folder \"" + (dir.dir() / "nope").string() + "\" not found\n");
}

}  // namespace
}  // namespace carom

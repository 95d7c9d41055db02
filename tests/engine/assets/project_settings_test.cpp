/*
 * Reads project settings from text and from files and checks the layer names, the pairs of layers
 * that do not collide and the free sections of typed values. Faults are appended to a list of
 * errors while usable settings still come back: a bad entry costs only itself, and malformed text
 * or an absent file leaves the defaults. The last test loads the game's own settings and holds
 * them to the layer names and collision rules written out here.
 */
#include "engine/assets/project_settings.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_root.h"
#include "engine/core/scene.h"
#include "tests/engine/assets/temp_assets.h"

namespace carom {
namespace {

TEST(ProjectSettings, ReadsLayersCollisionsAndFreeSections) {
    std::vector<std::string> errors;
    ProjectSettings s = ProjectSettings::parse(R"({
        "layers": {"0": "Default", "6": "Player", "8": "Bullet", "31": "Last"},
        "ignoreCollisions": [["Bullet", "Bullet"], ["Player", "Last"]],
        "ads": {"bannerId": "banner-1", "fillRate": 0.25, "testMode": true},
        "links": {"privacy": "https://example.org/privacy"}
    })",
                                               errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s.layers().name(6), "Player");
    EXPECT_EQ(s.layers().nameToLayer("Last"), 31);
    // A pair may name one layer twice, which keeps members of that layer from meeting each other.
    EXPECT_FALSE(s.layersCollide(8, 8));
    EXPECT_FALSE(s.layersCollide(6, 31));
    // The pair is listed once, as Player then Last, yet it holds in both orders.
    EXPECT_FALSE(s.layersCollide(31, 6));
    EXPECT_TRUE(s.layersCollide(6, 8));
    EXPECT_TRUE(s.layersCollide(0, 0));
    // Layers run from 0 to 31. A number outside that range is accepted as an argument and collides
    // with nothing, not even with a layer that has no ignored pairs.
    EXPECT_FALSE(s.layersCollide(0, 32));
    EXPECT_FALSE(s.layersCollide(-1, 0));
    EXPECT_EQ(s.value("ads", "bannerId"), "banner-1");
    EXPECT_EQ(s.value("links", "privacy"), "https://example.org/privacy");
    // A missing key gives the third argument. Without one the result is an empty string, and a
    // missing section is treated like a missing key.
    EXPECT_EQ(s.value("links", "store", "none"), "none");
    EXPECT_EQ(s.value("nope", "x"), "");
    // Numbers and booleans keep their type; value() gives only strings.
    EXPECT_EQ(s.value("ads", "fillRate", "none"), "none");
    // Must stop the test on null, since the next line dereferences the entry.
    ASSERT_NE(s.entry("ads", "fillRate"), nullptr);
    EXPECT_EQ(*s.entry("ads", "fillRate"), SettingValue(0.25));
    // The kind of value counts in the comparison: the boolean is kept as true, not as a number or
    // a word.
    EXPECT_EQ(*s.entry("ads", "testMode"), SettingValue(true));
    // Null tells an absent entry from one that is present but not a string, which value() cannot
    // do.
    EXPECT_EQ(s.entry("ads", "loadSeconds"), nullptr);

    Scene scene;
    // The scene has a layer table of its own, so the names have to be handed over before it can
    // look them up.
    s.applyLayers(scene.layers());
    EXPECT_EQ(scene.layers().nameToLayer("Bullet"), 8);
}

// Every section here has at least one bad entry, and most have a good one beside it that must
// survive.
TEST(ProjectSettings, SkipsEachBadEntryWithAnError) {
    std::vector<std::string> errors;
    ProjectSettings s = ProjectSettings::parse(R"({
        "layers": {"3": "Water", "32": "TooFar", "07": "Padded", "4": 5},
        "ignoreCollisions": [["Water", "Lava"], ["Water"], ["Water", "Water"]],
        "ads": {"bannerId": null, "rewardedId": "r"},
        "links": "https://example.org"
    })",
                                               errors);
    // The order is fixed. Layers are read first, because the collision pairs refer to them by
    // name; the other sections follow in key order. Keys within "layers" are sorted as text, so
    // "07" comes before "32" and "32" before "4". "07" is refused although it reads as 7, so two
    // spellings cannot name one layer.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "settings.json: \"layers\": expected a layer number from 0 to 31, got \"07\"",
                  "settings.json: \"layers\": expected a layer number from 0 to 31, got \"32\"",
                  "settings.json: \"layers\": \"4\": expected a string, got number",
                  "settings.json: \"ads\": \"bannerId\": expected a string, a number or a boolean, got null",
                  "settings.json: \"ignoreCollisions\": item 0: unknown layer \"Lava\"",
                  "settings.json: \"ignoreCollisions\": item 1: expected 2 layer names, got array of 1",
                  "settings.json: \"links\": expected an object of settings, got string",
              }));
    EXPECT_EQ(s.layers().name(3), "Water");
    // The third pair still takes effect after the two bad ones before it.
    EXPECT_FALSE(s.layersCollide(3, 3));
    EXPECT_EQ(s.value("ads", "rewardedId"), "r");
}

TEST(ProjectSettings, AMalformedFileGivesTheDefaults) {
    std::vector<std::string> errors;
    ProjectSettings s = ProjectSettings::parse("{\"layers\": ", errors);
    // Guards the use of errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // rest of the parser's wording open. The text is 11 characters long and ends where a value is
    // due, hence column 12.
    EXPECT_EQ(errors[0].rfind("settings.json: malformed JSON: parse error at line 1, column 12", 0), 0u)
        << errors[0];
    EXPECT_EQ(s.layers().name(0), "Default");
    // No pair is ignored by default, whether or not its layers have names.
    EXPECT_TRUE(s.layersCollide(5, 9));
}

TEST(ProjectSettings, AMissingFileGivesTheDefaultsQuietly) {
    test::TempAssets dir;
    std::vector<std::string> errors;
    // The folder is empty, so there is no settings.json to read. Unlike malformed text, that is
    // not an error.
    ProjectSettings s = ProjectSettings::load(AssetRoot(dir.dir()), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s.layers().name(0), "Default");
}

TEST(ProjectSettings, TheGamesSettingsNameEveryLayerItUses) {
    std::vector<std::string> errors;
    // Reads the game's real data, so renaming a layer or changing a collision pair there can fail
    // this test.
    ProjectSettings s = ProjectSettings::load(AssetRoot(CAROM_GAME_ASSETS), errors);
    EXPECT_TRUE(errors.empty());
    for (const char* name :
         {"Default", "TransparentFX", "Ignore Raycast", "Water", "UI", "DontDraw", "Player", "Enemy",
          "Bullet", "BulletEnemy", "Wall", "Box", "Effect", "Trigger", "EnemyArm", "Brick"}) {
        int layer = s.layers().nameToLayer(name);
        EXPECT_GE(layer, 0) << name;
        // Physics filters hold 16 category bits.
        EXPECT_LT(layer, 16) << name;
    }
    // An enemy's outstretched arm and gun meet only the player's shots and the blasts; the player's
    // shots pass into bricks (the bricks' triggers see them); every other named pair meets.
    const int arm = s.layers().nameToLayer("EnemyArm");
    const int brick = s.layers().nameToLayer("Brick");
    const int bullet = s.layers().nameToLayer("Bullet");
    // The expected answer for two layers. The brick exception comes first, then pairs without the
    // arm, which meet, and last the arm's short list. Arm with Bullet gives true, arm with Player
    // false, Brick with BulletEnemy true.
    const auto meets = [&](int a, int b) {
        if ((a == brick && b == bullet) || (a == bullet && b == brick)) return false;
        if (a != arm && b != arm) return true;
        // Picks the side that is not the arm. For the arm against itself this is "EnemyArm", which
        // is not on the list, so two arms do not meet.
        const std::string& other = s.layers().name(a == arm ? b : a);
        return other == "Bullet" || other == "Effect";
    };
    // Goes through both orders of every pair, so a rule that held in only one direction would show
    // up.
    for (int a = 0; a < LayerTable::kCount; ++a) {
        for (int b = 0; b < LayerTable::kCount; ++b) {
            if (s.layers().name(a).empty() || s.layers().name(b).empty()) continue;
            EXPECT_EQ(s.layersCollide(a, b), meets(a, b))
                << s.layers().name(a) << " / " << s.layers().name(b);
        }
    }
}

}  // namespace
}  // namespace carom

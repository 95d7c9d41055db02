/*
 * Checks how an asset path becomes a file: which spellings are refused, how an accepted path maps
 * to a .json file under the root, and how a mounted folder takes the place of the one with the
 * same name.
 */
#include "engine/assets/asset_root.h"

#include <gtest/gtest.h>

#include "tests/engine/assets/temp_assets.h"

namespace carom {
namespace {

TEST(AssetRoot, RefusesPathsThatLeaveTheRoot) {
    // The last entry gives its length, 16, because the NUL would otherwise end the string: 14
    // characters of "Levels/Level_1", the NUL, and the x after it.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "empty path"},
        {"../secret", "\"..\" segment"},
        {"Levels/../../secret", "\"..\" segment"},
        {"Levels/..", "\"..\" segment"},
        {"/etc/passwd", "absolute path"},
        {"C:/Windows", "absolute path"},
        {"Levels\\Level_1", "backslash"},
        {"Levels//Level_1", "empty segment"},
        {"Levels/", "empty segment"},
        {"./Levels/Level_1", "\".\" segment"},
        {std::string("Levels/Level_1\0x", 16), "NUL byte"},
    };
    for (const auto& [path, reason] : refused) {
        auto why = AssetRoot::refusal(path);
        ASSERT_TRUE(why.has_value()) << path;
        EXPECT_EQ(*why, reason) << path;
    }
    // Dots are refused only when they make up a whole segment, so "..x" and "x..y" pass.
    for (const std::string ok : {"Levels/Level_12", "Effect/effectBox", "a", "Levels/..x", "Levels/x..y"})
        EXPECT_FALSE(AssetRoot::refusal(ok).has_value()) << ok;
}

TEST(AssetRoot, NamesTheFileOfAPath) {
    AssetRoot root(CAROM_ASSET_FIXTURES);
    EXPECT_EQ(root.fileOf("Levels/Level_1"),
              std::filesystem::path(CAROM_ASSET_FIXTURES) / "Levels/Level_1.json");
    EXPECT_TRUE(root.hasFile("Levels/Level_1"));
    EXPECT_FALSE(root.hasFile("Levels"));
    // A refused path is simply answered with false here.
    EXPECT_FALSE(root.hasFile("../assets/fixtures/Levels/Level_1"));
    EXPECT_FALSE(root.read("Levels/Level_99").has_value());
}

TEST(AssetRoot, ReadsAMountedFolderFromElsewhereAndTheRestFromTheRoot) {
    test::TempAssets levels;
    levels.write("Level_7.json", "{}");
    AssetRoot root(CAROM_ASSET_FIXTURES);
    root.mount("Levels", levels.dir());
    // The mounted name is dropped from the path: Level_7.json lies directly in the mounted folder,
    // not in a Levels folder inside it.
    EXPECT_EQ(root.fileOf("Levels/Level_7"), levels.dir() / "Level_7.json");
    EXPECT_TRUE(root.hasFile("Levels/Level_7"));
    EXPECT_EQ(root.read("Levels/Level_7"), "{}");
    // The root's own levels are hidden behind the mount; other folders, and a folder whose name
    // only begins like the mounted one, still come from the root.
    EXPECT_FALSE(root.hasFile("Levels/Level_1"));
    EXPECT_EQ(root.fileOf("LevelsMore/x"), std::filesystem::path(CAROM_ASSET_FIXTURES) / "LevelsMore/x.json");
    EXPECT_FALSE(root.hasFile("Levels/../Levels/Level_7"));
}

}  // namespace
}  // namespace carom

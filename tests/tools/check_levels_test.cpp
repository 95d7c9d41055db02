/*
 * Checks how recorded solutions are read from replay files, played and matched against the levels.
 * readSolution takes the expected outcome from the comment lines at the top of a replay,
 * playSolution plays one solution, and checkLevels does this for a folder and returns the number
 * of misses. The reading test and the empty folder test use small files written on the spot; the
 * others play real solutions on the game's own assets.
 */
#include "tools/check_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "tests/engine/assets/temp_assets.h"
#include "tools/all_components.h"

namespace carom {
namespace {

TEST(CheckLevels, ReadsTheExpectationsFromTheReplayHeader) {
    test::TempAssets dir;
    dir.write("win.replay",
              "# level 4\n# expect won 2 stars\n# within 900 ticks\n# idle: loses: the walker drops and fires\n"
              "40 down 1 2 world\n");
    dir.write("lose.replay", "# level 7\n# expect lost\n");
    dir.write("none.replay", "40 down 1 2 world\n");
    std::ostringstream out;
    auto win = readSolution(dir.dir() / "win.replay", out);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->level, 4);
    EXPECT_TRUE(win->won);
    EXPECT_EQ(win->stars, 2);
    EXPECT_EQ(win->maxTicks, 900);
    // Just the word before the next colon is kept; the reason after it is for people.
    EXPECT_EQ(win->idle, "loses");
    auto lose = readSolution(dir.dir() / "lose.replay", out);
    ASSERT_TRUE(lose);
    EXPECT_FALSE(lose->won);
    // A replay that names no stars reads as 0.
    EXPECT_EQ(lose->stars, 0);
    EXPECT_EQ(lose->idle, "") << "an idle player meets nothing";
    // Without a level line there is no solution to return, and the reason goes to the stream
    // passed in.
    EXPECT_FALSE(readSolution(dir.dir() / "none.replay", out));
    EXPECT_NE(out.str().find("none.replay: no \"# level N\" line"), std::string::npos) << out.str();
}

// A folder with no solution in it (a wrong --solutions) checks nothing, and so does not pass.
TEST(CheckLevels, AFolderWithoutSolutionsFailsAndSaysWhichFolder) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    struct Case {
        const char* name;
        std::vector<std::string> files;
    };
    for (const Case& c : {Case{"empty", {}}, Case{"other files", {"notes.txt", "Level_1.replay.bak"}},
                          Case{"solutions only in a subfolder", {"deeper/Level_1.replay"}}}) {
        SCOPED_TRACE(c.name);
        test::TempAssets dir;
        // The text would be a usable header, so it is the file's name or place that rules it out:
        // a wrong extension, or a subfolder, which is not searched.
        for (const std::string& file : c.files) dir.write(file, "# level 1\n");
        std::ostringstream out;
        EXPECT_NE(checkLevels(Assets::defaultRoot(), registry, dir.dir(), out), 0);
        EXPECT_EQ(out.str(),
                  dir.dir().string() + ": no level solutions (*.replay files) here; nothing was checked\n");
    }
}

// Every level in the assets needs its recorded solution: the others are named, and the check fails.
TEST(CheckLevels, ALevelWithoutASolutionFailsTheCheckByName) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    test::TempAssets dir;
    // With one solution copied, every level but the first lacks one.
    std::filesystem::copy_file(CAROM_LEVEL_SOLUTIONS "/Level_1.replay", dir.dir() / "Level_1.replay");
    std::ostringstream out;
    LogCapture quiet;
    const int misses = checkLevels(Assets::defaultRoot(), registry, dir.dir(), out);
    int levels = 0;
    // Counts upwards from Level_1 and stops at the first number with no file, so levels must be
    // numbered without gaps.
    while (std::filesystem::exists(Assets::defaultRoot() / "Levels" / ("Level_" + std::to_string(levels + 1) + ".json")))
        ++levels;
    // With a single level nothing would be missing, and the checks below would have no level 2 to
    // find.
    ASSERT_GE(levels, 2);
    EXPECT_EQ(misses, levels - 1);
    EXPECT_NE(out.str().find("Level 1: won, 3 stars"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Level 2: no recorded solution in " + dir.dir().string() + "\n"), std::string::npos)
        << out.str();
}

// The shot is aimed at the ground short of the enemy: it can only win by the bounce.
TEST(CheckLevels, ABankShotInLevelOneFiresOnceAndWins) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    std::ostringstream out;
    auto solution = readSolution(CAROM_LEVEL_SOLUTIONS "/ricochet/Level_1_ground.replay", out);
    ASSERT_TRUE(solution) << out.str();
    // The capture has to exist before the level is played, as the shot and the enemy's death are
    // read from the log.
    LogCapture log;
    LevelResult result = playSolution(Assets::defaultRoot(), registry, *solution);
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.stars, 3);
    // Whole lines are compared here, so a longer line that merely contains the word is not counted
    // as a shot.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "ban"), 1) << "one shot fired";
    EXPECT_TRUE(log.contains("Enemy Die"));
}

}  // namespace
}  // namespace carom

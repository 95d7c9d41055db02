/*
 * Draws real levels to PNG files in a temporary folder and reads them back to check what was
 * written. The first test feeds its level pictures on to contactSheet, so they must be written
 * before the sheet can be made. The second asks for a level that does not exist and expects an
 * error code, a log line and no picture.
 */
#include "tools/preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "tests/engine/assets/temp_assets.h"
#include "tools/all_components.h"
#include "tools/contact_sheet.h"

namespace carom {
namespace {

// A level's picture at the size asked, its heads-up display over it, and a sheet of pictures
// with room for each under its label.
TEST(Preview, WritesTheLevelAtTheSizeAskedAndASheetOfThem) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    test::TempAssets dir;
    LogCapture log;
    struct Case {
        int level, width, height;
    };
    std::vector<std::string> files;
    // The two shapes differ, 9:16 and 3:4, so the sheet has to fit pictures of unequal height.
    for (const Case& c : {Case{1, 270, 480}, Case{3, 384, 512}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const std::string file = (dir.dir() / ("level_0" + std::to_string(c.level) + ".png")).string();
        ASSERT_EQ(previewLevel(Assets::defaultRoot(), registry, c.level, c.width, c.height, file), 0);
        const Picture p = loadPng(file);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        // The top bar's dark band, not the sky, across the top of the picture.
        const Color top = p.color(c.width / 2, 2);
        // The limit is on the sum of three channels, so it allows an average of 0.4 in each.
        EXPECT_LT(top.r + top.g + top.b, 1.2f);
        files.push_back(file);
    }
    // rfind from position 0 matches only at the start of a line; the time waited, which follows,
    // is left open.
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) { return l.rfind("preview: level 1 after ", 0) == 0; }))
        << "says how long it waited";
    const std::string sheet = (dir.dir() / "sheet.png").string();
    std::ostringstream out;
    ASSERT_EQ(contactSheet(Assets::defaultRoot(), files, 5, 90, sheet, out), 0) << out.str();
    const Picture s = loadPng(sheet);
    // Two pictures take two columns of 90 plus 12, with 12 more at the edge: 216.
    EXPECT_EQ(s.width, 12 + 2 * (90 + 12));
    // At 90 wide, 270 by 480 becomes 160 tall and 384 by 512 becomes 120, so the sheet must exceed
    // 160 to leave room for the label.
    EXPECT_GT(s.height, 160) << "the taller picture, 90 wide, under its label";
}

TEST(Preview, RefusesALevelThatIsNotThere) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    test::TempAssets dir;
    LogCapture log;
    EXPECT_EQ(previewLevel(Assets::defaultRoot(), registry, 51, 270, 480, (dir.dir() / "x.png").string()), 1);
    EXPECT_TRUE(log.contains("preview: Levels/Level_51 is missing or broken"));
    EXPECT_FALSE(std::filesystem::exists(dir.dir() / "x.png"));
}

}  // namespace
}  // namespace carom

/*
 * Drives the level select screen inside a running game and checks its cells, its scrolling list,
 * its keyboard frame and the progress it leaves in the store. A test usually stores progress,
 * opens the screen, sends taps or keys, lets time pass, and then reads back cells, log lines and
 * DataManager values. Helpers reduce a cell to a small comparable value, so that one expectation
 * covers its whole appearance. The list holds three levels to a row, so level n sits in row (n -
 * 1) / 3 counted from zero. It has slots for levels up to 50 even though the fixture's catalog
 * ends at 5, and several expectations rest on that difference.
 */
#include "game/menus/list_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/ui_rect.h"
#include "game/flow/level_catalog.h"
#include "game/menus/level_row_cell_view.h"
#include "game/player/human_move.h"
#include "game/save/data_manager.h"
#include "game/util/widgets.h"
#include "tests/game/menus/level_select.h"

namespace carom {
namespace {

using namespace test;
namespace sel = test::select;

constexpr const char* kPassed = "Sprites/UI/levelPassed";
constexpr const char* kCurrent = "Sprites/UI/levelCurrent";
constexpr const char* kLocked = "Sprites/UI/levelLocked";
constexpr const char* kStar = "Sprites/UI/star";
constexpr const char* kNoStar = "Sprites/UI/starEmpty";

// Gives an empty string for a null handle or an entity without an Image, so a missing picture
// fails the comparison instead of crashing the test.
std::string spriteOf(EntityHandle image) {
    const Image* i = image ? image->getComponent<Image>() : nullptr;
    return i ? i->sprite.path : "";
}

// A missing button counts as off, just like one that is not interactable.
bool buttonOn(const LevelRowCellView& c) {
    const Button* b = c.button ? c.button->getComponent<Button>() : nullptr;
    return b && b->interactable;
}

// What a cell shows, gathered into one value. The member order matters, because the constants
// below and lookOf fill it by position.
struct Look {
    std::string background;
    bool stars;
    bool questionMark;
    bool open;
    bool operator==(const Look&) const = default;
};

// Lets the test framework print a readable Look when a comparison fails. It has to live in the
// namespace of Look to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Look& l) {
    return out << l.background << (l.stars ? " stars" : "") << (l.questionMark ? " ?" : "")
               << (l.open ? " open" : " shut");
}

// The three states a level cell can be in. Both passed and current cells take taps; stars belong
// to the passed state and the question mark to the current one.
const Look kPassedLook{kPassed, true, false, true};
const Look kCurrentLook{kCurrent, false, true, true};
const Look kLockedLook{kLocked, false, false, false};

// Records a failure for a cell out of view and carries on with an empty Look. Its background is
// empty, so it equals none of the three expected looks. EXPECT is used because ASSERT cannot
// return from a function that yields a value.
Look lookOf(GameScreen& g, int level) {
    LevelRowCellView* c = sel::cell(g, level);
    EXPECT_NE(c, nullptr) << "level " << level << " is not in view";
    if (!c) return {};
    return {spriteOf(c->bgImage), isShown(c->lockStar), isShown(c->objQuestionMark), buttonOn(*c)};
}

// The three star images from first to last. A cell out of view gives an empty vector, which cannot
// equal an expectation of three sprites.
std::vector<std::string> starsOf(GameScreen& g, int level) {
    LevelRowCellView* c = sel::cell(g, level);
    if (!c) return {};
    return {spriteOf(c->starImage), spriteOf(c->starImage1), spriteOf(c->starImage2)};
}

// Where the list stands, and where it should for a row centred or the last row flush with the end.
float scrolled(GameScreen& g) { return sel::rows(g).scrollPosition(); }
float centredOn(GameScreen& g, int row) {
    RecycledList& l = sel::rows(g);
    // The row's middle minus half the viewport. For a row starting at 800 with length 200 in a
    // viewport of 1000, that is 800 + 100 - 500 = 400.
    const float at = l.cellStart(row) + l.cellLength(row) / 2 - l.viewportLength() / 2;
    // Rows near either end cannot be centred: row 0 would give a negative position when it is
    // shorter than the viewport, and the last rows would pass the end, so the result stays within
    // the scroll range.
    return std::clamp(at, 0.0f, l.scrollLength());
}

// Sets the level reached and the level being played. The selected level is kept equal to the
// current one, so that tests can tell whether the screen changed either of them.
void storeProgress(int last, int current) {
    DataManager::setLastLevel(last);
    DataManager::setCurrentLevel(current);
    DataManager::setCurrentLevelSelect(current);
}

// The game's first five levels and no more, so that stored progress past level 5 meets levels the
// game does not have, however many levels the assets hold.
class LevelSelect : public ::testing::Test {
protected:
    // The assets must be cut down and handed over before the game starts. The fatal check at the
    // end keeps a test body from running against a catalog of another size.
    void SetUp() override {
        assets.levelsUpTo(5);
        game.useAssets(assets.root());
        game.start();
        ASSERT_EQ(LevelCatalog::last(), 5) << "these tests walk through levels 1 to 5";
    }
    // Declared before the game so that it is destroyed after it, keeping the asset root alive for
    // as long as the game exists.
    test::GameAssets assets;
    GameScreen game;
};

TEST_F(LevelSelect, AFreshStoreShowsLevelOneCurrentAndTheRestLocked) {
    sel::open(game);
    EXPECT_FALSE(game.shown(paths::kMenu)) << "the top bar gives way to the screen";
    EXPECT_EQ(lookOf(game, 1), kCurrentLook);
    // Eighteen levels are six rows, all of which must be in view at the top of the list, since
    // lookOf fails for a cell that is not.
    for (int level = 2; level <= 18; ++level)
        EXPECT_EQ(lookOf(game, level), kLockedLook) << "level " << level;
    EXPECT_EQ(scrolled(game), 0.0f);
    EXPECT_EQ(game.text(sel::kTextComplete), "0/" + std::to_string(LevelCatalog::last()));
    EXPECT_EQ(game.text(sel::kTextStar), "0");
    // Seventeen rows of three give 51 slots, enough for level 50; the count does not shrink to the
    // five levels in the catalog.
    EXPECT_EQ(sel::rows(game).cellCount(), 17);
    EXPECT_EQ(sel::rows(game).viewOf(0)->name(), "Cell 1 to 3");
}

// Passed levels show their best stars, the level reached shows the question mark, and levels the
// game does not have yet are locked whatever the store says.
TEST_F(LevelSelect, LooksAndStarsFollowTheStoredProgress) {
    // Level 2 is deliberately given no stars, so that a passed level with three empty stars is
    // covered too.
    DataManager::SaveStars(1, 3);
    DataManager::SaveStars(3, 2);
    DataManager::SaveStars(4, 1);
    struct Case {
        int last;
        std::vector<Look> looks;  // levels 1 to 7
    };
    // With 4 stored, levels 1 to 3 are passed, 4 is current and the rest are locked. With 10
    // stored, level 5 is passed, but 6 and 7 stay locked because the catalog ends at 5, and no
    // cell is current.
    const Case cases[] = {
        {4, {kPassedLook, kPassedLook, kPassedLook, kCurrentLook, kLockedLook, kLockedLook, kLockedLook}},
        {5, {kPassedLook, kPassedLook, kPassedLook, kPassedLook, kCurrentLook, kLockedLook, kLockedLook}},
        {10, {kPassedLook, kPassedLook, kPassedLook, kPassedLook, kPassedLook, kLockedLook, kLockedLook}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LastLevel " + std::to_string(c.last));
        storeProgress(c.last, 1);
        sel::open(game);
        for (int level = 1; level <= 7; ++level)
            EXPECT_EQ(lookOf(game, level), c.looks[static_cast<std::size_t>(level - 1)]) << "level " << level;
        EXPECT_EQ(starsOf(game, 1), (std::vector<std::string>{kStar, kStar, kStar}));
        EXPECT_EQ(starsOf(game, 2), (std::vector<std::string>{kNoStar, kNoStar, kNoStar}));
        EXPECT_EQ(starsOf(game, 3), (std::vector<std::string>{kStar, kStar, kNoStar}));
        EXPECT_EQ(DataManager::countLv[3], 2);
        // The screen must be fully closed before the next case stores new progress and opens it
        // again, hence the wait and the fatal check.
        sel::press(game, Key::Escape);
        game.seconds(1.2f);
        ASSERT_FALSE(game.shown(sel::kScreen));
    }
}

// The list opens on the row of the level being played: centred, or with the last row flush with
// the end of the list when that level lies in one of the last two rows.
TEST_F(LevelSelect, OpensOnTheRowOfTheCurrentLevel) {
    struct Case {
        int last, current, row;
        bool flush;
    };
    // Level 25 lies in row (25 - 1) / 3 = 8, and level 45 in row 14, the last that is centred.
    // Level 46 lies in row 15, but its case names row 16, the last row, which must be visible when
    // the list stands at its end.
    const Case cases[] = {{1, 1, 0, false},    {10, 4, 1, false},  {30, 25, 8, false},
                          {50, 45, 14, false}, {50, 46, 16, true}, {50, 50, 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("LastLevel " + std::to_string(c.last) + ", CurrentLevel " + std::to_string(c.current));
        storeProgress(c.last, c.current);
        sel::open(game);
        RecycledList& l = sel::rows(game);
        EXPECT_FLOAT_EQ(scrolled(game), c.flush ? l.scrollLength() : centredOn(game, c.row));
        EXPECT_NE(l.viewOf(c.row), nullptr);
        ListLevel::instance->OnClose();
    }
}

// A row that can be centred is: its middle on the middle of the list's viewport, on screen.
TEST_F(LevelSelect, ACentredRowSitsInTheMiddleOfTheList) {
    storeProgress(30, 25);
    sel::open(game);
    // Row 8 holds levels 25 to 27.
    Entity* row = sel::rows(game).viewOf(8);
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(sel::middleOf(*row).y, game.middleOf(sel::kList).y, 0.5f);
}

// Row 16 has slots for levels 49, 50 and 51. Level 50's slot is shown although the catalog ends at
// 5, while the third slot has no level and its container is hidden.
TEST_F(LevelSelect, TheSlotAfterTheLastLevelIsHidden) {
    storeProgress(50, 50);
    sel::open(game);
    Entity* lastRow = sel::rows(game).viewOf(16);
    ASSERT_NE(lastRow, nullptr);
    EXPECT_EQ(lastRow->name(), "Cell 49 to 51");
    ASSERT_NE(sel::cell(game, 50), nullptr);
    EXPECT_TRUE(isShown(sel::cell(game, 50)->container));
    EXPECT_FALSE(game.shown("MainHome/Canvas/containerSelect/List/Content/Cell 49 to 51/Cell3/container"));
}

TEST_F(LevelSelect, TappingAPassedCellStartsThatLevelAndClosesTheScreen) {
    storeProgress(5, 1);
    sel::open(game);
    // Cleared after opening, so that the log lines examined below come from the tap alone.
    game.log.clear();
    sel::tapCell(game, 3);
    EXPECT_FALSE(game.shown(sel::kScreen));
    EXPECT_TRUE(game.shown(paths::kMenu));
    EXPECT_EQ(game.levelNumber(), 3);
    ASSERT_NE(game.level(), nullptr);
    EXPECT_EQ(DataManager::CurrentLevel(), 3);
    EXPECT_EQ(DataManager::CurrentLevelSelect(), 3);
    EXPECT_EQ(DataManager::LastLevel(), 5);
    // At full cover: the interstitial, then the level.
    const auto& lines = game.log.lines();
    auto ad = std::find(lines.begin(), lines.end(), "SelectLevelClick");
    auto load = std::find(lines.begin(), lines.end(), "startLevel_3");
    // Both this check and the count below are needed around the order check: a missing load line
    // would be the end iterator, and the order check alone would then pass.
    EXPECT_NE(ad, lines.end());
    EXPECT_LT(ad, load);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "startLevel_3"), 1);
}

// Locked cells, those beyond the level reached and those of levels not made yet, take no tap.
TEST_F(LevelSelect, ALockedCellDoesNothing) {
    // The two reasons for a lock: with 1 stored, level 2 is beyond the level reached; with 10
    // stored, level 7 is within reach but absent from the catalog.
    for (int last : {1, 10}) {
        storeProgress(last, 1);
        sel::open(game);
        // Comparing the pointer afterwards shows that the same level object is still in play.
        LevelPlayer* playing = game.level();
        game.log.clear();
        sel::tapCell(game, last == 1 ? 2 : 7);
        EXPECT_TRUE(game.shown(sel::kScreen)) << "LastLevel " << last;
        EXPECT_EQ(game.level(), playing);
        EXPECT_FALSE(game.log.contains("testxem"));
        EXPECT_EQ(DataManager::CurrentLevel(), 1);
        EXPECT_EQ(DataManager::CurrentLevelSelect(), 1);
        ListLevel::instance->OnClose();
    }
}

TEST_F(LevelSelect, ArrowsMoveTheFrameAndEnterStartsTheFramedLevel) {
    storeProgress(5, 1);
    sel::open(game);
    const Vec3 standing = HumanMove::instance->transform().position();
    EXPECT_EQ(ListLevel::instance->selectedLevel(), 1);
    EXPECT_TRUE(isShown(sel::cell(game, 1)->selection));
    // Right moves one level and Down moves one row, which is three levels: 1, 2, 5.
    sel::press(game, Key::Right);
    sel::press(game, Key::Down);
    EXPECT_EQ(ListLevel::instance->selectedLevel(), 5);
    EXPECT_TRUE(isShown(sel::cell(game, 5)->selection));
    EXPECT_FALSE(isShown(sel::cell(game, 1)->selection));
    game.seconds(0.5f);
    EXPECT_EQ(HumanMove::instance->transform().position(), standing) << "the arrows do not walk the player";
    // From 5, Left gives 4, Up gives 1 and Down returns to 4.
    sel::press(game, Key::Left);
    sel::press(game, Key::Up);
    sel::press(game, Key::Down);
    EXPECT_EQ(ListLevel::instance->selectedLevel(), 4);
    sel::press(game, Key::Enter);
    game.seconds(1.2f);
    EXPECT_FALSE(game.shown(sel::kScreen));
    EXPECT_EQ(game.levelNumber(), 4);
    EXPECT_EQ(DataManager::CurrentLevel(), 4);
}

TEST_F(LevelSelect, EnterOnALockedCellDoesNothingAndTheFrameScrollsTheList) {
    storeProgress(2, 1);
    sel::open(game);
    // Down frames level 4, which is locked because only level 2 has been reached.
    sel::press(game, Key::Down);
    sel::press(game, Key::Enter);
    game.seconds(1.2f);
    EXPECT_TRUE(game.shown(sel::kScreen));
    EXPECT_EQ(game.levelNumber(), 1);
    // From 4, fifteen presses reach 49; the other five have no level below to move to and leave
    // the frame where it is.
    for (int i = 0; i < 20; ++i) sel::press(game, Key::Down);
    EXPECT_EQ(ListLevel::instance->selectedLevel(), 49);
    // The first press reaches 50 and the second stays there, as slot 51 is not selectable.
    sel::press(game, Key::Right);
    sel::press(game, Key::Right);
    EXPECT_EQ(ListLevel::instance->selectedLevel(), 50);
    EXPECT_FLOAT_EQ(scrolled(game), sel::rows(game).scrollLength());
    ASSERT_NE(sel::cell(game, 50), nullptr);
    EXPECT_TRUE(isShown(sel::cell(game, 50)->selection));
    // Sixteen steps of three lead from 50 to 2, and the remaining four presses change nothing.
    for (int i = 0; i < 20; ++i) sel::press(game, Key::Up);
    EXPECT_EQ(ListLevel::instance->selectedLevel(), 2);
    EXPECT_EQ(scrolled(game), 0.0f);
}

// Back, by the control or by Escape, brings the level in progress back afresh.
TEST_F(LevelSelect, BackReturnsToTheLevelInProgress) {
    constexpr const char* kGunCount = "MainHome/Canvas/ParentLevel/Gun/Count/Text";
    storeProgress(5, 1);
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "back control");
        // Read anew on each pass, so the second pass also relies on the first having brought back
        // a full gun.
        const std::string full = game.text(kGunCount);
        game.drag(level1::kAimFrom, level1::kAimAtGround);
        game.seconds(0.5f);
        // Without a spent shot, the equal count at the end would prove nothing about the level
        // being reloaded.
        ASSERT_NE(game.text(kGunCount), full) << "a shot was spent";
        sel::open(game);
        game.log.clear();
        if (byKey)
            sel::press(game, Key::Escape);
        else
            game.tap(sel::kBack);
        game.seconds(1.2f);
        EXPECT_TRUE(game.log.contains("Click"));
        EXPECT_TRUE(game.log.contains("SelectLevelClick"));
        EXPECT_FALSE(game.shown(sel::kScreen));
        EXPECT_TRUE(game.shown(paths::kMenu));
        EXPECT_EQ(game.levelNumber(), 1);
        EXPECT_EQ(DataManager::CurrentLevel(), 1);
        EXPECT_EQ(DataManager::CurrentLevelSelect(), 1);
        EXPECT_EQ(game.text(kGunCount), full) << "the level came back afresh";
        EXPECT_FALSE(game.screen().playBlocked());
    }
}

}  // namespace
}  // namespace carom

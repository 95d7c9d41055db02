/*
 * Drives the level-select screen for other tests, through the rows a player would see. A level
 * number leads to its row, the row to its cell, and the cell's button to a point on the screen
 * that is tapped.
 */
#include "tests/game/menus/level_select.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/render/screen.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/level_cell_view.h"
#include "game/menus/level_row_cell_view.h"
#include "game/menus/list_level.h"

namespace carom::test::select {

void open(GameScreen& game) {
    game.screen().LoadSelect();
    game.seconds(1.2f);
    EXPECT_TRUE(game.shown(kScreen));
}

RecycledList& rows(GameScreen& game) {
    Entity* list = game.scene().find(kList);
    EXPECT_NE(list, nullptr);
    return *list->getComponent<RecycledList>();
}

LevelRowCellView* cell(GameScreen& game, int level) {
    // Rows count from 0 and levels from 1: with three cells to a row, levels 1 to 3 give row 0 and
    // level 4 gives row 1.
    Entity* row = rows(game).viewOf((level - 1) / ListLevel::numberOfCellsPerRow);
    LevelCellView* cells = row ? row->getComponent<LevelCellView>() : nullptr;
    return cells ? cells->cellOf(level) : nullptr;
}

Vec2 middleOf(const Entity& widget) {
    const UiRect* rect = widget.getComponent<UiRect>();
    EXPECT_NE(rect, nullptr) << widget.name();
    const Vec2 c = rect ? rect->screenBox().center() : Vec2{};
    // Widget boxes have y upwards and taps have it downwards: in a window 960 high, a middle at
    // 900 becomes 60.
    return {c.x, static_cast<float>(Screen::height()) - c.y};
}

void tapCell(GameScreen& game, int level) {
    LevelRowCellView* view = cell(game, level);
    // A level outside the rows in view has no cell, so the test has to scroll to it first.
    ASSERT_NE(view, nullptr) << "level " << level << " is not in view";
    ASSERT_TRUE(view->button) << "level " << level;
    game.tapAt(middleOf(*view->button.get()));
    game.seconds(1.2f);
}

void press(GameScreen& game, Key key) {
    game.key(key, true);
    game.key(key, false);
}

}  // namespace carom::test::select

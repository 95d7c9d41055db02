/*
 * Registers the level-select components under the names that data uses for them. The public entry
 * point adds the list and its row directly and leaves the two classes with long field lists to
 * helpers. Members that the code fills in while running are largely left out, since a value set in
 * data would be overwritten.
 */
#include "game/menus/level_select_registry.h"

#include "engine/assets/registry.h"
#include "game/menus/item_level.h"
#include "game/menus/level_cell_view.h"
#include "game/menus/level_row_cell_view.h"
#include "game/menus/list_level.h"

namespace carom {

namespace {

// ID and countStar are not registered: SetData and CountStar assign them from the level number and
// the stored progress.
void registerCell(ComponentRegistry& registry) {
    using C = LevelRowCellView;
    // The two methods are separate entries, so the select sound and the start of the level can be
    // bound to different moments of a press.
    registry.add<C>("LevelRowCellView")
        .field("container", &C::container)
        .field("itemLevelIdText", &C::itemLevelIdText)
        .field("bgImage", &C::bgImage)
        .field("starImage", &C::starImage)
        .field("starImage1", &C::starImage1)
        .field("starImage2", &C::starImage2)
        .field("spritePass", &C::spritePass)
        .field("spriteNotPass", &C::spriteNotPass)
        .field("SpriteProcessing", &C::SpriteProcessing)
        .field("spriteStar", &C::spriteStar)
        .field("spriteNotStar", &C::spriteNotStar)
        .field("lockStar", &C::lockStar)
        .field("objQuestionMark", &C::objQuestionMark)
        .field("button", &C::button)
        .field("selection", &C::selection)
        .method("OnLevelButtonClick", &C::OnLevelButtonClick)
        .method("SoundLevelClick", &C::SoundLevelClick);
}

// itemFinish and showInUI are absent because Init sets both; the parent that the picture is
// created under is registered, as Init needs it beforehand.
void registerItemLevel(ComponentRegistry& registry) {
    using I = ItemLevel;
    // ID is registered with the extra kCount argument, unlike the other fields here. Init
    // overwrites whatever ID was set.
    registry.add<I>("ItemLevel")
        .field("ID", &I::ID, kCount)
        .field("button", &I::button)
        .field("bgImage", &I::bgImage)
        .field("bgImagePass", &I::bgImagePass)
        .field("bgImageNotPass", &I::bgImageNotPass)
        .field("bgImageProcessing", &I::bgImageProcessing)
        .field("itemFinishParent", &I::itemFinishParent)
        .field("itemLock", &I::itemLock)
        .field("processing", &I::processing)
        .field("locked", &I::locked)
        .field("lv", &I::lv)
        .field("container", &I::container)
        .field("tick", &I::tick)
        .method("UpdateItem", &I::UpdateItem)
        .method("UpdateUI", &I::UpdateUI)
        .method("ShowByOptimize", &I::ShowByOptimize)
        .method("HideByOptimize", &I::HideByOptimize)
        .method("OnLevelButtonClick", &I::OnLevelButtonClick);
}

}  // namespace

void registerLevelSelectComponents(ComponentRegistry& registry) {
    registry.add<ListLevel>("ListLevel")
        .field("container", &ListLevel::container)
        .field("scroller", &ListLevel::scroller)
        .method("OnClose", &ListLevel::OnClose)
        .method("OnClickBackToHome", &ListLevel::OnClickBackToHome);
    // The order of rowCellViews matters: LevelCellView numbers its cells by their position in this
    // list.
    registry.add<LevelCellView>("LevelCellView").field("rowCellViews", &LevelCellView::rowCellViews);
    registerCell(registry);
    registerItemLevel(registry);
}

}  // namespace carom

/*
 * Shows one level's state in a cell and starts that level on a click. The look is worked out from
 * the catalog and the stored progress whenever it is needed, both when the cell is filled and
 * again at the click. Cells can be refilled for another level, so SetData sets the parts that
 * depend on the look each time.
 */
#include "game/menus/level_row_cell_view.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_manager.h"
#include "game/flow/level_catalog.h"
#include "game/flow/main_home_controller.h"
#include "game/flow/main_home_scene.h"
#include "game/menus/list_level.h"
#include "game/save/data_manager.h"
#include "game/util/widgets.h"

namespace carom {

namespace {

enum class Look { Passed, Current, Locked };

Look lookOf(int id) {
    // A level that is not in the game yet stays locked even where a store says it was reached.
    if (!LevelCatalog::exists(id)) return Look::Locked;
    // With LastLevel 7 of 50, level 6 is passed, 7 current and 8 locked.
    const int last = DataManager::LastLevel();
    // The last level, once reached, counts as passed: there is nothing after it to be current.
    if (id < last || (id == last && id == DataManager::TotalLevel)) return Look::Passed;
    return id > last ? Look::Locked : Look::Current;
}

void setInteractable(EntityHandle entity, bool on) {
    if (Button* b = entity ? entity->getComponent<Button>() : nullptr) b->interactable = on;
}

}  // namespace

bool LevelRowCellView::levelOpen(int id) { return lookOf(id) != Look::Locked; }

void LevelRowCellView::SetData(int idCell) {
    const bool inGame = idCell <= DataManager::TotalLevel;
    setShown(container, inGame);
    // Returns before ID changes, so a hidden cell keeps the ID and button state of its former
    // level.
    if (!inGame) return;
    ID = idCell;
    setLabel(itemLevelIdText, std::to_string(ID));
    const Look look = lookOf(ID);
    switch (look) {
        case Look::Passed:
            setImageSprite(bgImage, spritePass);
            // Needs ID to be set already, since it reads the stars by it.
            CountStar();
            break;
        case Look::Current:
            setImageSprite(bgImage, SpriteProcessing);
            break;
        case Look::Locked:
            setImageSprite(bgImage, spriteNotPass);
            break;
    }
    setShown(lockStar, look == Look::Passed);
    setShown(objQuestionMark, look == Look::Current);
    setInteractable(button, look != Look::Locked);
    // Refilling can move the cell to another level, so the frame is decided anew; without a list
    // there is none.
    const ListLevel* list = ListLevel::instance;
    setSelected(list && list->selectedLevel() == ID);
}

void LevelRowCellView::CountStar() {
    const int stars = DataManager::Stars(ID);
    // The bounds check skips the shared copy for an ID outside countLv, while the cell still shows
    // its stars.
    if (ID >= 0 && ID < static_cast<int>(DataManager::countLv.size()))
        DataManager::countLv[static_cast<std::size_t>(ID)] = stars;
    countStar = stars;
    // A count outside 0 to 3 leaves the star images as they were.
    if (stars < 0 || stars > 3) return;
    // Stars light from the first image on: a count of 2 lights two and leaves starImage2 unlit.
    setImageSprite(starImage, stars >= 1 ? spriteStar : spriteNotStar);
    setImageSprite(starImage1, stars >= 2 ? spriteStar : spriteNotStar);
    setImageSprite(starImage2, stars >= 3 ? spriteStar : spriteNotStar);
}

bool LevelRowCellView::open() const {
    const Button* b = button ? button->getComponent<Button>() : nullptr;
    // The container check is needed because hiding a cell doesn't switch its button off.
    return b && b->interactable && isShown(container);
}

void LevelRowCellView::OnLevelButtonClick() {
    // Asks the progress again instead of relying on the button's state, so a direct call can't
    // start a locked level.
    if (!levelOpen(ID)) return;
    // Both level values are stored before the screen and controller are called, so the new level
    // is in place when they run.
    DataManager::setCurrentLevelSelect(ID);
    DataManager::setCurrentLevel(ID);
    if (MainHomeScene* screen = MainHomeScene::instance) screen->OnRePlayGameUI();
    if (MainHomeController* controller = MainHomeController::instance) controller->PlaySelectLevel();
    if (MusicManager* music = MusicManager::Instance()) music->PlayClickSound();
}

void LevelRowCellView::SoundLevelClick() {
    if (SoundManager* s = SoundManager::instance) s->PlayAudioClip(s->selectLevel);
}

void LevelRowCellView::setSelected(bool selected) { setShown(selection, selected); }

}  // namespace carom

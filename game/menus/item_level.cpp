/*
 * Dresses one level button from the stored progress. Init sets the number and creates the optional
 * picture, then UpdateItem picks one of three looks, and can be called again whenever progress
 * changes.
 */
#include "game/menus/item_level.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/audio/sound_manager.h"
#include "game/save/data_manager.h"
#include "game/util/widgets.h"

namespace carom {

void ItemLevel::Init(int id) {
    ID = id;
    setLabel(lv, std::to_string(ID));
    // From here HideByOptimize takes effect and ShowByOptimize returns early.
    showInUI = true;
    // Finished pictures are optional: a level without one simply shows none.
    const std::string path = FinishedPath + std::to_string(ID);
    Assets* assets = Assets::current();
    // With no asset store or no such path the picture stays null and itemFinish becomes an empty
    // handle.
    Entity* picture =
        assets && assets->exists(path) ? assets->instantiate(scene(), path, itemFinishParent.get()) : nullptr;
    itemFinish = picture ? picture->handle() : EntityHandle{};
    Log::line("cuc cu");
    UpdateItem();
}

void ItemLevel::UpdateItem() {
    // The progress the player sees: the levels reached, as on the level-select screen.
    const int last = DataManager::LastLevel();
    // With LastLevel 5, level 4 is passed, 5 in progress and 6 locked; if TotalLevel is also 5,
    // level 5 counts as passed.
    const bool passed = ID < last || (ID == last && ID == DataManager::TotalLevel);
    const bool lockedLevel = !passed && ID > last;
    setShown(tick, passed);
    setImageSprite(bgImage, passed ? bgImagePass : lockedLevel ? bgImageNotPass : bgImageProcessing);
    setShown(itemFinish, passed);
    setShown(itemLock, lockedLevel);
    setShown(processing, !passed && !lockedLevel);
    // Without a sprite in locked, the lock keeps the picture it already has.
    if (lockedLevel && !locked.empty()) setImageSprite(itemLock, locked);
    if (Button* b = button ? button->getComponent<Button>() : nullptr) b->interactable = !lockedLevel;
}

void ItemLevel::ShowByOptimize() {
    // The flag skips repeated calls, so the container is touched on a change only.
    if (showInUI) return;
    showInUI = true;
    setShown(container, true);
}

void ItemLevel::HideByOptimize() {
    if (!showInUI) return;
    showInUI = false;
    setShown(container, false);
}

void ItemLevel::OnLevelButtonClick() {
    if (SoundManager* s = SoundManager::instance) s->PlayAudioClip(s->selectLevel);
}

}  // namespace carom

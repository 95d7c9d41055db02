#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// A single level button for screens laid out by hand: the level's number, a passed tick with the
// level's finished picture, an in-progress mark, or a lock. Its looks follow the levels the player
// has reached, the same progress the level-select screen shows.
class ItemLevel : public Component {
public:
    int ID = 0;
    EntityHandle button;
    EntityHandle bgImage;
    SpriteRef bgImagePass, bgImageNotPass, bgImageProcessing;
    // The finished-level picture made by Init, or none when the level has none.
    EntityHandle itemFinish;
    EntityHandle itemFinishParent;
    EntityHandle itemLock;
    EntityHandle processing;
    // The lock's picture.
    SpriteRef locked;
    EntityHandle lv;
    EntityHandle container;
    EntityHandle tick;
    bool showInUI = false;

    static constexpr const char* FinishedPath = "ItemFinished/Level";

    // Becomes the button of level `id`: its number, its finished picture ("ItemFinished/Level"
    // followed by the number, under itemFinishParent, when there is one) and its look.
    void Init(int id);
    void UpdateItem();
    void UpdateUI() { UpdateItem(); }
    void ShowByOptimize();
    void HideByOptimize();
    // The select sound.
    void OnLevelButtonClick();
};

}  // namespace carom

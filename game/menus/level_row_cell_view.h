#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// One level's cell on the level-select screen: its number and one of three looks, passed (with
// its best stars), current (a question mark) or locked (its button off). A level the game does not
// have yet is locked whatever the stored progress says, so it can never be started. Cells past
// the game's last level are hidden.
class LevelRowCellView : public Component {
public:
    int ID = 0;
    // The star count last shown.
    int countStar = 0;
    EntityHandle container;
    EntityHandle itemLevelIdText;
    EntityHandle bgImage;
    EntityHandle starImage, starImage1, starImage2;
    SpriteRef spritePass, spriteNotPass, SpriteProcessing;
    SpriteRef spriteStar, spriteNotStar;
    // The group of the three stars, shown on passed cells only.
    EntityHandle lockStar;
    // The question mark, shown on the current cell only.
    EntityHandle objQuestionMark;
    EntityHandle button;
    // The frame around the cell that the keyboard's choice is on.
    EntityHandle selection;

    // Sets the cell up for level `idCell` from the stored progress at this moment.
    void SetData(int idCell);
    // Shows the stored best stars of the cell's level.
    void CountStar();
    // Starts the cell's level behind the fade; nothing on a cell that is not open.
    void OnLevelButtonClick();
    // The select sound, at the press.
    void SoundLevelClick();
    void setSelected(bool selected);
    // Whether the cell's button takes taps.
    bool open() const;

    // Whether level `id` can be chosen: reached in the stored progress, and there to be played.
    static bool levelOpen(int id);
};

}  // namespace carom

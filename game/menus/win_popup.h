#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// The win popup, on its root entity (which carries the canvas group): the title the level's
// stars earned and the star bar, whose fill reveals the stars one by one. The game screen decides
// when it opens and what it shows (MainHomeScene::OnCheckWin). After the game's last level it
// says the game is complete instead, and the level-select control takes NEXT's place.
class WinPopup : public Component {
public:
    // Set in the screen's data.
    EntityHandle card;
    EntityHandle textTitleWin;
    // The star bar: a horizontally filled image; 0.35, 0.7 and 1 show one, two and three stars.
    EntityHandle imFillAmount;
    // The bottom row: the small level-select control, replay and NEXT; and for the last level the
    // wide level-select control, with the game-complete title and the thanks under the stars.
    EntityHandle levels, replay, next;
    EntityHandle levelSelect, textTitleComplete, textThanks;

    // The popup of the game's last level, or of any other.
    void ShowGameComplete(bool complete);
    // The bar emptied, its fill stopped.
    void ResetFill();
    // Fades in over `fadeSeconds` (the card pops in meanwhile); `shown` runs when it has.
    void Open(float fadeSeconds, Callback<> shown);
    // Fills the bar from empty to `amount` over `seconds`.
    void FillStars(float amount, float seconds);
    void Leave();
    void Close();
    bool isOpen() const;

private:
    void placeReplay(bool complete);

    // Where replay stands in the usual row, read the first time it is moved.
    std::optional<float> replayHomeX_;
};

}  // namespace carom

#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// The lose popup, on its root entity (which carries the canvas group): a title drawn at random
// for each loss and the stars collected so far. The game screen decides when it opens
// (MainHomeScene::OnCheckLose).
class LosePopup : public Component {
public:
    // Set in the screen's data.
    EntityHandle card;
    EntityHandle textTitleLose;
    EntityHandle textStarLose;

    std::array<std::string, 4> titleRandomsLose{"Oh no!", "Poor fellow!", "What a pity!", "Opps!"};
    // Draws an index in [0, count): the scene's seeded random source unless a test sets another.
    std::function<int(int count)> drawTitle;

    // Writes the star total and a freshly drawn title.
    void Prepare(int starTotal);
    // Fades in over `fadeSeconds` (the card pops in meanwhile).
    void Open(float fadeSeconds);
    void Leave();
    void Close();
    bool isOpen() const;
};

}  // namespace carom

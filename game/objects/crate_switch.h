#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// What the level's switches share: the two looks a press swaps, the objects a press hides and
// shows, and the click. Which tag presses a switch, and what the press then does, is each
// switch's own. A switch is not latched: every pressing contact repeats its steps. Missing
// references are skipped.
class CrateSwitch : public Component {
public:
    // The unpressed and the pressed look.
    EntityHandle btn;
    EntityHandle btn1;
    // Hidden and shown by a press that fires no crate.
    EntityHandle obBefore;
    EntityHandle obAfter;
    ClipRef tick;

protected:
    // btn off, btn1 on.
    void showPressed() const;
    // obBefore off, obAfter on.
    void swapObjects() const;
    // The click through the sound manager, or through the music manager (with a random pitch).
    void clickOnSoundManager() const;
    void clickOnMusicManager() const;
};

}  // namespace carom

#pragma once

#include "engine/core/component.h"

namespace carom {

// The lock cover on a pen's button. It hides itself once its pen is unlocked (also when another
// cover's unlock opens its pen). Pressed, it clicks and opens its pen for a rewarded video; with
// `test` set it opens the pen at once, a developer's shortcut that a shipped screen leaves off.
// Every unlock also opens pen 0, the bonus pen that comes with the first video watched.
class PenAds : public Component {
public:
    // Set in the scene: the pen it covers (0 to 17), and the shortcut.
    int id = 0;
    bool test = false;

    // First frame: hidden if its pen is unlocked. Any other id keeps the cover shown.
    void onStart() override;
    // After an unlock anywhere: hidden if that opened its pen.
    void onUpdate() override;
    // Bound to the cover's button.
    void PenOpenAds();

private:
    void hideIfOpen();
    void unlock();

    int seenUnlocks_ = 0;
};

}  // namespace carom

#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// The settings popup: grows open with a little overshoot, flips the sound and music switches, and
// opens the three web links of the settings.
class SettingPopup : public Component {
public:
    EntityHandle container;

    void OnOpen();
    void OnClose();
    void OnSoundButtonClick();
    void OnMusicButtonClick();
    void OnPrivacyButtonClick();
    void OnRateUs();
    void OnMoreGame();

private:
    void openLink(const char* key);
};

}  // namespace carom

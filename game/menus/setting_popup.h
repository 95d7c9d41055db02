#pragma once

#include "engine/assets/refs.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace carom {

// The settings popup: grows open with a little overshoot, flips the sound and music switches
// (showing their state on its own icons), and opens the three web links of the settings. When a
// link cannot be opened, a line on the card says so for a few seconds.
class SettingPopup : public Component {
public:
    EntityHandle container;
    // The switches' icons and their on and off pictures.
    EntityHandle soundImage, musicImage;
    SpriteRef soundEnableSprite, soundDisableSprite, musicEnableSprite, musicDisableSprite;
    // A text on the card, hidden until a link fails.
    EntityHandle textNotice;

    void OnOpen();
    void OnClose();
    void OnSoundButtonClick();
    // The music stops or starts at once, as the switch says.
    void OnMusicButtonClick();
    void OnPrivacyButtonClick();
    void OnRateUs();
    void OnMoreGame();
    // The switches' icons show the sound manager's state.
    void UpdateSoundState();
    void UpdateMusicState();

private:
    void openLink(const char* key);
    void showNotice(const char* line);
    void hideNotice();

    RoutineHandle noticeTimer_;
};

}  // namespace carom

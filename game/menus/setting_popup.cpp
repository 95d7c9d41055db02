/*
 * Runs the settings popup: its opening and closing, two switches and the web links. It keeps no
 * copy of the switch states; a click writes to the sound manager and the icon is then redrawn from
 * there. The notice line and its timer change together, through showNotice and hideNotice.
 */
#include "game/menus/setting_popup.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_system.h"
#include "game/audio/sound_manager.h"
#include "game/menus/web_link.h"
#include "game/util/task_util.h"
#include "game/util/widgets.h"

namespace carom {

namespace {
constexpr float kSettingsOpenSeconds = 0.3f;
// Long enough to read the line, short enough not to linger over the next try.
constexpr float kNoticeSeconds = 3.0f;
constexpr const char* kNoBrowser = "Could not open the browser";
}  // namespace

void SettingPopup::OnOpen() {
    entity().setActive(true);
    UpdateSoundState();
    UpdateMusicState();
    // OnClose leaves the panel at scale 0, so a reopened popup grows from nothing.
    if (Entity* panel = container.get())
        scene().system<TweenSystem>().scale(*panel, {1, 1, 1}, kSettingsOpenSeconds).setEase(Ease::OutBack);
}

void SettingPopup::OnClose() {
    hideNotice();
    if (Entity* panel = container.get()) {
        // Closing during the opening would otherwise leave the tween running, and it would grow
        // the panel again after the reset.
        scene().system<TweenSystem>().killAll(*panel);
        panel->transform().setLocalScale({0, 0, 0});
    }
    entity().setActive(false);
}

void SettingPopup::OnSoundButtonClick() {
    // With no sound manager the click changes nothing, and the icon is still redrawn.
    if (SoundManager* s = SoundManager::instance) s->setSoundEnable(!s->SoundEnable());
    UpdateSoundState();
}

void SettingPopup::OnMusicButtonClick() {
    if (SoundManager* s = SoundManager::instance) {
        s->setMusicEnable(!s->MusicEnable());
        // A switch that leaves the music playing reads as broken; the popup only opens over play.
        s->UpdateSoundBGPlay();
    }
    UpdateMusicState();
}

void SettingPopup::UpdateSoundState() {
    setImageSprite(soundImage, SoundManager::soundOn() ? soundEnableSprite : soundDisableSprite);
}

void SettingPopup::UpdateMusicState() {
    setImageSprite(musicImage, SoundManager::musicOn() ? musicEnableSprite : musicDisableSprite);
}

void SettingPopup::OnPrivacyButtonClick() { openLink("privacyPolicy"); }
void SettingPopup::OnRateUs() { openLink("storePage"); }
void SettingPopup::OnMoreGame() { openLink("moreGames"); }

void SettingPopup::openLink(const char* key) {
    if (openWebLink(key))
        hideNotice();
    else
        showNotice(kNoBrowser);
}

void SettingPopup::showNotice(const char* line) {
    setLabel(textNotice, line);
    setShown(textNotice, true);
    // A new failure restarts the wait: with failures at 0 s and 2 s, the line goes at 5 s, not at
    // 3 s.
    scene().routines().stop(noticeTimer_);
    noticeTimer_ = TaskUtil::Delay(*this, [this] { hideNotice(); }, kNoticeSeconds);
}

// Reached from the timer itself, from a link that opens and from OnClose, so there may be no timer
// left to stop.
void SettingPopup::hideNotice() {
    scene().routines().stop(noticeTimer_);
    noticeTimer_ = {};
    setShown(textNotice, false);
}

}  // namespace carom

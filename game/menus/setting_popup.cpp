#include "game/menus/setting_popup.h"

#include "engine/assets/assets.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/web_address.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_system.h"
#include "game/audio/sound_manager.h"

namespace carom {

namespace {
constexpr float kOpenSeconds = 0.3f;
}

void SettingPopup::OnOpen() {
    entity().setActive(true);
    if (Entity* panel = container.get())
        scene().system<TweenSystem>().scale(*panel, {1, 1, 1}, kOpenSeconds).setEase(Ease::OutBack);
}

void SettingPopup::OnClose() {
    if (Entity* panel = container.get()) {
        scene().system<TweenSystem>().killAll(*panel);
        panel->transform().setLocalScale({0, 0, 0});
    }
    entity().setActive(false);
}

void SettingPopup::OnSoundButtonClick() {
    if (SoundManager* s = SoundManager::instance) s->setSoundEnable(!s->SoundEnable());
}

void SettingPopup::OnMusicButtonClick() {
    if (SoundManager* s = SoundManager::instance) s->setMusicEnable(!s->MusicEnable());
}

void SettingPopup::OnPrivacyButtonClick() { openLink("privacyPolicy"); }
void SettingPopup::OnRateUs() { openLink("storePage"); }
void SettingPopup::OnMoreGame() { openLink("moreGames"); }

void SettingPopup::openLink(const char* key) {
    Assets* assets = Assets::current();
    std::string url = assets ? assets->settings().value("links", key, "") : "";
    if (url.empty()) {
        Log::line(std::string("settings.json: \"links\" has no address \"") + key + "\"");
        return;
    }
    openUrl(url);
}

}  // namespace carom

/*
 * Plays the settings popup and the top bar's sound and music switches on a running game screen,
 * then checks the icons, the stored keys, the music source and the card's links. The switch test
 * walks one table, and its helpers `flip` and `expectShown` open the popup whenever they need it,
 * so popup and top-bar buttons go through the same steps. The link tests replace the URL launcher
 * with one that records each address and answers as the test chooses, so no browser is needed.
 */
#include "game/menus/setting_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"
#include "engine/platform/web_address.h"
#include "engine/ui/image.h"
#include "game/audio/sound_manager.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

using namespace test;

constexpr const char* kPopupSoundIcon = "MainHome/PopupCanvas/SettingPopup/Card/Sound/Icon";
constexpr const char* kPopupMusicIcon = "MainHome/PopupCanvas/SettingPopup/Card/Music/Icon";
constexpr const char* kHudSoundIcon = "MainHome/Canvas/panel_Top/Sound/Icon";
constexpr const char* kHudMusicIcon = "MainHome/Canvas/panel_Top/Music/Icon";
constexpr const char* kNotice = "MainHome/PopupCanvas/SettingPopup/Card/Notice";
constexpr const char* kNoBrowser = "Could not open the browser";

// Gives an empty string when the entity or its Image is missing, so a wrong path fails the
// comparison with a sprite name instead of crashing.
std::string spriteOf(GameScreen& g, const char* path) {
    Entity* e = g.scene().find(path);
    Image* image = e ? e->getComponent<Image>() : nullptr;
    return image ? image->sprite.path : "";
}

// The popup gets 0.4 s to come in before it is checked. A failed ASSERT in a void helper ends only
// the helper, and the calling test runs on.
void openSettings(GameScreen& g) {
    g.tap(paths::kSettings);
    g.seconds(0.4f);
    ASSERT_TRUE(g.shown(paths::kSettingPopup));
}

// One button with everything it must change, and the other switch's icon, which it must leave
// alone.
struct Switch {
    const char* name;
    const char* button;
    // True when the button lies on the card, so `flip` has to open the popup before tapping it.
    bool inPopup;
    const char* key;
    const char* onSprite;
    const char* offSprite;
    const char* popupIcon;
    const char* hudIcon;
    // The other switch's icon on the heads-up display, which must not move.
    const char* otherHudIcon;
    // An "on" sprite in each row, because the test never touches the other switch.
    const char* otherOnSprite;
};

// The popup row and the HUD row of a setting share their key and icons; only the name, the button
// and `inPopup` differ.
const std::vector<Switch> kSwitches = {
    {"popup sound", paths::kPopupSound, true, "SoundKey", "Sprites/HUD/iconSoundOn", "Sprites/HUD/iconSoundOff",
     kPopupSoundIcon, kHudSoundIcon, kHudMusicIcon, "Sprites/HUD/iconMusicOn"},
    {"popup music", paths::kPopupMusic, true, "MusicKey", "Sprites/HUD/iconMusicOn", "Sprites/HUD/iconMusicOff",
     kPopupMusicIcon, kHudMusicIcon, kHudSoundIcon, "Sprites/HUD/iconSoundOn"},
    {"HUD sound", paths::kHudSound, false, "SoundKey", "Sprites/HUD/iconSoundOn", "Sprites/HUD/iconSoundOff",
     kPopupSoundIcon, kHudSoundIcon, kHudMusicIcon, "Sprites/HUD/iconMusicOn"},
    {"HUD music", paths::kHudMusic, false, "MusicKey", "Sprites/HUD/iconMusicOn", "Sprites/HUD/iconMusicOff",
     kPopupMusicIcon, kHudMusicIcon, kHudSoundIcon, "Sprites/HUD/iconSoundOn"},
};

// Flips the switch as a player would, from the popup or from the top bar.
void flip(GameScreen& g, const Switch& s) {
    if (s.inPopup && !g.shown(paths::kSettingPopup)) openSettings(g);
    g.tap(s.button);
}

// Both places show `sprite`: the top bar at once, the popup when it is opened.
void expectShown(GameScreen& g, const Switch& s, const std::string& sprite) {
    // Read before this helper opens the popup, so after a top-bar tap the opening cannot be what
    // refreshed the icon.
    EXPECT_EQ(spriteOf(g, s.hudIcon), sprite) << s.name;
    // The popup is left open on return, so the caller closes it before the next flip.
    if (!g.shown(paths::kSettingPopup)) openSettings(g);
    EXPECT_EQ(spriteOf(g, s.popupIcon), sprite) << s.name;
    EXPECT_EQ(spriteOf(g, s.otherHudIcon), s.otherOnSprite) << s.name;
}

TEST(SettingSwitches, EachSwitchShowsItsStateInBothPlacesAndKeepsItOverARestart) {
    for (const Switch& s : kSwitches) {
        GameScreen g;
        g.start();
        openSettings(g);
        EXPECT_EQ(spriteOf(g, s.popupIcon), s.onSprite) << s.name;
        g.tap(paths::kPopupClose);

        flip(g, s);
        expectShown(g, s, s.offSprite);
        // The fallback of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(g.store().getInt(s.key, -1), 0) << s.name;

        // Whatever shows after the restart has to have outlived the first run.
        g.restart();
        expectShown(g, s, s.offSprite);
        g.tap(paths::kPopupClose);

        flip(g, s);
        expectShown(g, s, s.onSprite);
        g.restart();
        expectShown(g, s, s.onSprite);
        EXPECT_EQ(g.store().getInt(s.key, -1), 1) << s.name;
    }
}

TEST(SettingSwitches, ThePopupsMusicSwitchStopsAndRestartsTheMusic) {
    GameScreen g;
    g.start();
    // The same source is watched through both taps, so it must be this one that stops and plays
    // again.
    AudioSource* music = SoundManager::instance->backgroundSound.component<AudioSource>();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->isPlaying());
    openSettings(g);
    g.tap(paths::kPopupMusic);
    // Stopping may take up to 1.2 s, while the restart below must be heard of within 0.1 s.
    g.seconds(1.2f);
    EXPECT_FALSE(music->isPlaying());
    g.tap(paths::kPopupMusic);
    g.seconds(0.1f);
    EXPECT_TRUE(music->isPlaying());
}

// Starts each link test with the recording launcher in place and the popup open.
class SettingLinks : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds `this`, so `TearDown` must put the previous launcher back before the
        // fixture is destroyed. It reads `opens` at each call, which lets a test change the
        // outcome between taps.
        previous = setUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return opens;
        });
        g.start();
        openSettings(g);
    }
    void TearDown() override { setUrlLauncher(previous); }
    std::string address(const char* key) { return Assets::current()->settings().value("links", key, ""); }

    GameScreen g;
    UrlLauncher previous;
    std::vector<std::string> opened;
    bool opens = true;
};

TEST_F(SettingLinks, EachLinkOpensItsAddress) {
    const std::vector<std::pair<std::string, const char*>> links = {
        {"MainHome/PopupCanvas/SettingPopup/Card/Privacy", "privacyPolicy"},
        {"MainHome/PopupCanvas/SettingPopup/Card/RateUs", "storePage"},
        {"MainHome/PopupCanvas/SettingPopup/Card/MoreGame", "moreGames"}};
    std::vector<std::string> expected;
    for (const auto& [button, key] : links) {
        g.tap(button);
        expected.push_back(address(key));
        // Without this, a missing address could match an equally empty opened one.
        EXPECT_FALSE(expected.back().empty()) << key;
    }
    // Comparing whole lists also checks the order and that each tap opened just one address.
    EXPECT_EQ(opened, expected);
    EXPECT_FALSE(g.shown(kNotice));
}

TEST_F(SettingLinks, ALinkThatCannotBeOpenedSaysSoOnTheCardForAFewSeconds) {
    opens = false;
    g.tap("MainHome/PopupCanvas/SettingPopup/Card/RateUs");
    // The launcher records the address even when it reports failure, so this shows that the tap
    // did try once.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(g.shown(kNotice));
    EXPECT_EQ(g.text(kNotice), kNoBrowser);
    g.seconds(2.5f);
    EXPECT_TRUE(g.shown(kNotice));
    // The notice is still up 2.5 s after the tap and gone by 3.5 s.
    g.seconds(1.0f);
    EXPECT_FALSE(g.shown(kNotice));

    // A second failure shows it again; closing the popup takes it away, and reopening finds it gone.
    g.tap("MainHome/PopupCanvas/SettingPopup/Card/MoreGame");
    EXPECT_TRUE(g.shown(kNotice));
    g.tap(paths::kPopupClose);
    openSettings(g);
    // Reopening adds only 0.4 s, well short of the 2.5 s the notice lasted above, so its absence
    // comes from the closing.
    EXPECT_FALSE(g.shown(kNotice));
}

TEST_F(SettingLinks, AnOpenedLinkClearsAnEarlierFailure) {
    opens = false;
    g.tap("MainHome/PopupCanvas/SettingPopup/Card/Privacy");
    ASSERT_TRUE(g.shown(kNotice));
    opens = true;
    // No waiting is done between the two taps, so the success must clear the notice, not its own
    // timeout.
    g.tap("MainHome/PopupCanvas/SettingPopup/Card/Privacy");
    EXPECT_FALSE(g.shown(kNotice));
}

}  // namespace
}  // namespace carom

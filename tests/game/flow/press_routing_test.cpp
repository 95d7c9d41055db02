#include <gtest/gtest.h>

#include "game/ads/bridge.h"
#include "tests/game/flow/game_screen.h"

namespace carom {
namespace {

using test::GameScreen;
namespace paths = test::paths;

// What a press that leaked through a popup would change beneath it.
struct Beneath {
    int bullets = 0;
    std::size_t projectiles = 0;
    bool menu = false;
    bool moveLock = false;
    bool operator==(const Beneath&) const = default;
};

Beneath beneath(const GameScreen& game) {
    Entity* holder = game.level()->parentBullet.get();
    return {game.level()->countBullet, holder ? holder->children().size() : 0, game.screen().menuOpen(),
            game.screen().isMove};
}

struct PopupPress {
    const char* control;
    // Whether the settings popup is still open after the press.
    bool staysOpen;
};

void PrintTo(const PopupPress& c, std::ostream* os) { *os << c.control; }

class SettingsPress : public ::testing::TestWithParam<PopupPress> {};

// The settings popup stands over the level: its controls act on the popup alone.
TEST_P(SettingsPress, ReachesNothingBeneathThePopup) {
    GameScreen game;
    game.start();
    game.tap(paths::kSettings);
    game.seconds(0.4f);
    ASSERT_TRUE(game.shown(paths::kSettingPopup));
    const Beneath before = beneath(game);
    game.tap(GetParam().control);
    game.seconds(0.5f);
    EXPECT_EQ(beneath(game), before);
    EXPECT_EQ(game.shown(paths::kSettingPopup), GetParam().staysOpen);
}

INSTANTIATE_TEST_SUITE_P(Controls, SettingsPress,
                         ::testing::Values(PopupPress{paths::kPopupSound, true}, PopupPress{paths::kPopupMusic, true},
                                           PopupPress{paths::kPopupClose, false},
                                           PopupPress{"MainHome/PopupCanvas/SettingPopup/Card/Title", true},
                                           // The popup's backdrop over the heads-up display.
                                           PopupPress{paths::kGun, true}, PopupPress{paths::kMenu, true}),
                         [](const ::testing::TestParamInfo<PopupPress>& p) {
                             const std::string control = p.param.control;
                             return control.substr(control.rfind('/') + 1);
                         });

// An interstitial's close takes the ad away and nothing else: not the settings button under it,
// not the menu, not a shot.
TEST(AdPress, AnInterstitialsCloseReachesNothingBeneath) {
    GameScreen game;
    game.start({.ads = true, .replay = {}});
    game.seconds(1.0f);
    ASSERT_NE(Bridge::instance, nullptr);
    Bridge::instance->ShowInterstitial(InterstitialPosition::RePlayClick);
    game.ticks(1);
    ASSERT_NE(game.scene().find("HouseAd"), nullptr);
    const Beneath before = beneath(game);
    game.tap(paths::kMenu);
    EXPECT_NE(game.scene().find("HouseAd"), nullptr) << "a tap on the ad's backdrop neither closes it";
    // The close control stands where the settings button is.
    game.tap("HouseAd/Close");
    game.seconds(0.5f);
    EXPECT_EQ(game.scene().find("HouseAd"), nullptr);
    EXPECT_FALSE(game.shown(paths::kSettingPopup));
    EXPECT_EQ(beneath(game), before);
}

}  // namespace
}  // namespace carom

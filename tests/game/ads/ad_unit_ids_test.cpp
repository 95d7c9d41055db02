/*
 * Checks that the ad unit identifiers are read from the "ads" section of the settings and that
 * absent ones are logged, then that the game's registry can make a Bridge by name. The settings
 * are parsed from JSON held in the test, so no settings file is needed, and LogCapture collects
 * the lines to compare.
 */
#include "game/ads/ad_unit_ids.h"

#include <gtest/gtest.h>

#include "engine/assets/project_settings.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "game/ads/bridge.h"
#include "game/game_registry.h"

namespace carom {
namespace {

// A parse error fails the test but does not stop it, and the caller still gets the settings that
// parse returned.
ProjectSettings settingsFrom(const std::string& text) {
    std::vector<std::string> errors;
    ProjectSettings settings = ProjectSettings::parse(text, errors);
    EXPECT_TRUE(errors.empty());
    return settings;
}

TEST(AdUnitIds, ComeFromTheAdsSection) {
    LogCapture log;
    AdUnitIds ids = AdUnitIds::fromSettings(
        settingsFrom(R"({"ads": {"bannerId": "b-1", "interstitialId": "i-1", "rewardedId": "r-1"}})"));
    EXPECT_EQ(ids.banner, "b-1");
    EXPECT_EQ(ids.interstitial, "i-1");
    EXPECT_EQ(ids.rewarded, "r-1");
    EXPECT_TRUE(log.lines().empty());
}

TEST(AdUnitIds, AMissingOrEmptyIdentifierIsReportedWithTheFileAndKey) {
    LogCapture log;
    AdUnitIds ids =
        AdUnitIds::fromSettings(settingsFrom(R"({"ads": {"bannerId": "b-1", "rewardedId": ""}})"));
    EXPECT_EQ(ids.banner, "b-1");
    // One key is absent and the other is empty, yet both give the same message.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "settings.json: \"ads\" has no ad unit identifier \"interstitialId\"",
                               "settings.json: \"ads\" has no ad unit identifier \"rewardedId\"",
                           }));
}

TEST(GameRegistry, NamesTheBridgeWithItsLockSwitch) {
    ComponentRegistry registry;
    registerGameComponents(registry);
    const ComponentInfo* info = registry.find("Bridge");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->findField("isLock"), nullptr);
    EXPECT_NE(dynamic_cast<Bridge*>(info->create().get()), nullptr);
}

}  // namespace
}  // namespace carom

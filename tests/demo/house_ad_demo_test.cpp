#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "game/ads/house_ads.h"
#include "tools/all_components.h"

namespace carom {
namespace {

// The scene the docs' screenshot is taken from: half a second to load, then the rewarded ad, so at
// tick 150 it is two seconds into its five.
TEST(HouseAdDemo, ShowsARewardedAdMidCountdown) {
    ComponentRegistry registry;
    registerAllComponents(registry);
    Assets assets{Assets::defaultRoot(), registry};
    Assets::setCurrent(&assets);
    Screen::setSize(540, 960);
    LogCapture log;
    {
        Scene scene;
        assets.settings().applyLayers(scene.layers());
        installHouseAds(scene, assets);
        ASSERT_NE(assets.instantiate(scene, "Scenes/HouseAdDemo"), nullptr);
        for (int i = 0; i < 150; ++i) scene.tick();
        ASSERT_NE(scene.find("HouseAd"), nullptr);
        EXPECT_EQ(scene.find("HouseAd/Countdown/Label")->getComponent<Text>()->text, "Reward in 3");
        EXPECT_FALSE(scene.find("HouseAd/Close")->activeSelf());
    }
    Assets::setCurrent(nullptr);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
}  // namespace carom

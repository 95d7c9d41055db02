/*
 * Plays a rewarded house ad over the real main screen and checks that it blocks the screen until
 * it can be closed. The fixture loads the game's assets, installs the house ads and keeps
 * preferences in memory; the test then taps through the input system, as a player would. Hits are
 * read from the event system, so both drawing order and input order are covered.
 */
#include "game/ads/house_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/settings_matrix.h"
#include "engine/render/screen.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_walk.h"
#include "game/ads/bridge.h"
#include "game/save/data_manager.h"
#include "game/save/prefs.h"
#include "tools/all_components.h"

namespace carom {
namespace {

// The game screen as `carom` builds it, with the desktop's house ads installed first.
class HouseAdsOverTheGame : public ::testing::Test {
protected:
    // The assets were constructed over a registry that was still empty, so it is filled here
    // before anything is instantiated.
    void SetUp() override {
        registerAllComponents(registry);
        Prefs::use(store.get());
        Assets::setCurrent(&assets);
        DataManager::setCurrentLevel(1);
        Screen::setSize(540, 960);
        assets.settings().applyLayers(scene.layers());
        scene.system<PhysicsWorld>().setCollisionMatrix(collisionMatrixFrom(assets.settings()));
        // Has to come before a screen is instantiated, because its bridge requests ads on its
        // first frame.
        installHouseAds(scene, assets);
    }
    // These two are global pointers to members of the fixture, so they are cleared before the
    // members are destroyed.
    void TearDown() override {
        Assets::setCurrent(nullptr);
        Prefs::use(nullptr);
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.tick();
    }
    // The middle of a widget, as a screen point (pixels, y downwards).
    Vec2 middleOf(const std::string& path) const {
        Entity* e = scene.find(path);
        EXPECT_NE(e, nullptr) << path;
        // A missing widget has already been reported above; the zero point lets the test go on
        // without a crash.
        Vec2 c = e ? e->getComponent<UiRect>()->screenBox().center() : Vec2{};
        // Boxes have y upwards and pointer events downwards: on the 960 pixel screen a centre at y
        // 900 becomes 60.
        return {c.x, static_cast<float>(Screen::height()) - c.y};
    }
    // Press and release go into separate ticks, so the interface sees them in different frames.
    void tap(Vec2 at) {
        scene.system<Input>().queue(PointerEvent{PointerAction::Down, at});
        scene.tick();
        scene.system<Input>().queue(PointerEvent{PointerAction::Up, at});
        scene.tick();
    }
    Entity* frontAt(Vec2 at) {
        std::vector<UiHit> hits = scene.system<EventSystem>().raycastAll(at);
        return hits.empty() ? nullptr : hits.front().entity.get();
    }

    // Members are destroyed in reverse order, so the scene goes first, while the assets, the
    // registry and the store it may use still exist.
    std::unique_ptr<Store> store = Store::openInMemory();
    ComponentRegistry registry;
    Assets assets{Assets::defaultRoot(), registry};
    LogCapture log;
    Scene scene;
};

TEST_F(HouseAdsOverTheGame, ARewardedVideoCoversTheScreenUntilItIsWatchedAndClosed) {
    ASSERT_NE(assets.instantiate(scene, "Scenes/MainHome"), nullptr);
    ticks(60);
    Bridge* bridge = Bridge::instance;
    ASSERT_NE(bridge, nullptr);
    ASSERT_TRUE(bridge->rewardedAd && bridge->rewardedAd->canShowAd());
    bridge->ShowReward([] {});
    scene.tick();
    Entity* ad = scene.find("HouseAd");
    ASSERT_NE(ad, nullptr);

    // Its canvas stands above every canvas of the screen, the fade included.
    std::vector<const Canvas*> canvases = canvasesInOrder(scene);
    ASSERT_GE(canvases.size(), 2u);
    EXPECT_EQ(&canvases.back()->entity(), ad);
    // Strictly lower, so that the ad's place on top does not rest on how equal orders are sorted.
    EXPECT_LT(canvases[canvases.size() - 2]->sortingOrder, canvases.back()->sortingOrder);

    // The settings button below takes nothing.
    const Vec2 settings = middleOf("MainHome/Canvas/panel_Top/Setting");
    ASSERT_NE(frontAt(settings), nullptr);
    EXPECT_TRUE(frontAt(settings)->isDescendantOf(*ad));
    // The tap lands where the settings button is, but the ad takes it and the popup stays closed.
    tap(settings);
    EXPECT_FALSE(scene.find("MainHome/PopupCanvas/SettingPopup")->activeSelf());

    Entity* close = scene.find("HouseAd/Close");
    EXPECT_FALSE(close->activeSelf());
    // Five seconds of ticks, by the end of which the reward has been granted and the close button
    // shown.
    ticks(300);
    EXPECT_TRUE(close->activeSelf());
    EXPECT_TRUE(log.contains("Rewarded ad granted a reward: 1 reward"));
    tap(middleOf("HouseAd/Close"));
    // The tap has removed the ad's entities, so they are looked up by path again and the earlier
    // pointers are not used.
    EXPECT_EQ(scene.find("HouseAd"), nullptr);
    ASSERT_NE(frontAt(settings), nullptr);
    EXPECT_TRUE(frontAt(settings)->isDescendantOf(*scene.find("MainHome")));
}

}  // namespace
}  // namespace carom

#pragma once

#include <gtest/gtest.h>

#include "engine/ads/ads_system.h"
#include "engine/ads/scripted_ads_provider.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/ads/bridge.h"

namespace carom {

// A scene whose ads the test scripts, and a way to put a bridge in it.
class BridgeFixture : public ::testing::Test {
protected:
    BridgeFixture() {
        auto provider = std::make_unique<ScriptedAdsProvider>();
        ads = provider.get();
        scene.system<AdsSystem>().setProvider(std::move(provider));
    }
    ~BridgeFixture() override { Bridge::startLocked = false; }

    Bridge& makeBridge(bool locked = false, Entity* parent = nullptr) {
        Bridge& bridge = scene.createEntity("Bridge", parent).addComponent<Bridge>();
        if (locked) bridge.isLock = true;
        bridge.units = AdUnitIds{"unit-banner", "unit-interstitial", "unit-rewarded"};
        return bridge;
    }
    // A started bridge whose first interstitial and rewarded loads are filled.
    Bridge& readyBridge() {
        Bridge& bridge = makeBridge();
        scene.tick();
        ads->fill(AdFormat::Interstitial);
        ads->fill(AdFormat::Rewarded);
        scene.tick();
        return bridge;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.tick();
    }

    LogCapture log;
    Scene scene;
    ScriptedAdsProvider* ads = nullptr;
};

}  // namespace carom

#pragma once

#include <memory>

#include "engine/ads/ads_provider.h"
#include "engine/core/scene.h"

namespace carom {

// The scene's ads SDK, and the main-thread pump that raises its events inside the tick. It runs
// in real ticks: a time scale of 0 (the game paused behind an advertisement) does not stop it.
class AdsSystem final : public SceneSystem {
public:
    static constexpr TickPhase kPhase = TickPhase::Routines;

    explicit AdsSystem(Scene& scene) : scene_(scene) {}

    // Puts `provider` behind the interface. Call before the game first uses ads: the old provider
    // goes with its pending loads and events. Never call it from inside an ad event.
    void setProvider(std::unique_ptr<AdsProvider> provider) { provider_ = std::move(provider); }
    // The SDK: the provider set, or else (made on first use) the offline one with the headless presenter.
    AdsProvider& sdk();
    // Runs once per tick after routines and tweens: steps the provider, which raises its events.
    void step(float dt) override;

private:
    Scene& scene_;
    std::unique_ptr<AdsProvider> provider_;
};

}  // namespace carom

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_presenter.h"
#include "engine/core/handle.h"

namespace carom {

class Assets;
class Scene;

// Puts the offline provider's house ads on screen with the interface's widgets. Each show builds
// the ad's template at the top of the scene and finds its parts by name: the "Close" button takes
// the ad away; a rewarded ad counts down on the text under "Countdown" and shows "Close" only once
// the reward is earned. It counts its own steps, not game time, because the game may be paused
// at a time scale of 0 behind the ad. A template that is missing, broken or lacks a part is
// logged and its ad closes on the next step, so the game goes on; an ad whose entity is removed
// from outside counts as closed.
class HouseAdPresenter final : public AdPresenter {
public:
    static constexpr const char* kClose = "Close";
    static constexpr const char* kCountdown = "Countdown";
    // Five seconds of ticks.
    static constexpr int kCountdownTicks = 300;

    // `scene` and `assets` must outlive the presenter (the scene's ads system owns it).
    HouseAdPresenter(Scene& scene, Assets& assets, std::string templatePath,
                     int countdownTicks = kCountdownTicks);
    // Takes the ads still on screen away without calling them back.
    ~HouseAdPresenter() override;
    HouseAdPresenter(const HouseAdPresenter&) = delete;
    HouseAdPresenter& operator=(const HouseAdPresenter&) = delete;

    // Builds the ad's widgets at once; never calls back from here.
    void show(AdFormat kind, std::function<void()> onClosed, std::function<void()> onRewarded) override;
    // Once per tick: closes the ads whose close control was clicked this tick, whose template failed
    // or whose entity is gone, each calling its onClosed once, and counts the others down.
    void step() override;

private:
    struct Showing {
        EntityHandle root;  // none when the template failed
        EntityHandle close;
        EntityHandle label;  // the countdown's text, rewarded ads only
        int ticksLeft = 0;   // 0 once the reward is earned, or for an interstitial
        // Set by the close control; shared so that a click after the presenter is gone lands safely.
        std::shared_ptr<bool> closeClicked = std::make_shared<bool>(false);
        std::function<void()> onClosed;
        std::function<void()> onRewarded;
    };
    void build(Showing& showing, bool rewarded);
    // One tick of a showing ad: false once it leaves the screen. Callbacks due go to `due`.
    bool advance(Showing& showing, std::vector<std::function<void()>>& due);
    void countDown(Showing& showing, std::vector<std::function<void()>>& due);
    void failed(const std::string& why) const;

    Scene& scene_;
    Assets& assets_;
    std::string templatePath_;
    int countdownTicks_;
    std::vector<Showing> showing_;
};

}  // namespace carom

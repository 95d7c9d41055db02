#pragma once

#include <cstdint>
#include <memory>

namespace carom {

class Entity;
class Scene;

// Which level instance is on screen: its root entity's slot and generation, so that a replay,
// which builds the same level afresh, reads as a new one. Empty when no level is loaded.
struct LevelKey {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const LevelKey&) const = default;
    explicit operator bool() const { return generation != 0; }
};

// What a player could tell of the game screen after one tick.
struct ScreenState {
    // Game time, in seconds.
    double clock = 0;
    // The win or the lose popup / the settings popup / the menu overlay / a full-screen ad.
    bool popup = false;
    bool settings = false;
    bool menu = false;
    bool ad = false;
    // The rating prompt, which opens the win popup when it closes.
    bool ratePrompt = false;
    // The application is in the background (the caller knows: it sent the pause).
    bool paused = false;
    // Won or lost, so a popup must follow: every enemy dead, or the player dead. A level that a
    // trigger stopped is neither.
    bool decided = false;
    LevelKey level;
    int levelNumber = 0;
    // Presses taken this tick by the replay control of the heads-up display / of a popup.
    int hudReplays = 0;
    int popupReplays = 0;
};

// Reads the game screen of a scene for the stuck-state watcher. A scene without the game screen
// reads as nothing on screen, with its clock.
class ScreenProbe {
public:
    // Listens to the replay controls of the game screen in `scene`, if they are there; `scene`
    // must outlive the probe.
    explicit ScreenProbe(Scene& scene);

    // The screen now; the replay presses counted since the last read.
    ScreenState read(bool applicationPaused);

    // The full-screen ad on top of `scene`, or nullptr.
    static Entity* adOnScreen(const Scene& scene);

private:
    void listen(const char* path, const std::shared_ptr<int>& presses);

    Scene& scene_;
    // Shared with the buttons' click callbacks, which may outlive the probe.
    std::shared_ptr<int> hudReplays_ = std::make_shared<int>(0);
    std::shared_ptr<int> popupReplays_ = std::make_shared<int>(0);
};

}  // namespace carom

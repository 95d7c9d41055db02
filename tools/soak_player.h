#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/pointer_event.h"

namespace carom {

class Scene;

// Whether the game screens of a soak show ads: always, never, or every other session.
enum class SoakAds { On, Off, Switching };

// The application goes to the background or comes back (focus loss, minimising).
struct AppPauseStep {
    bool paused = false;
};
// The game screen is built afresh, as a new run of the game, with `level` stored as the current
// level (0: whatever the store holds) and the ads on or off.
struct RestartStep {
    int level = 0;
    bool ads = false;
};
using PlayerStep = std::variant<PointerEvent, KeyEvent, AppPauseStep, RestartStep>;

struct PlayerCounts {
    // Presses on a control of the screen / at a random point / aim-and-release drags.
    int controlTaps = 0;
    int anywhere = 0;
    int drags = 0;
    int keys = 0;
    int pauses = 0;
    int sessions = 0;
    int presses() const { return controlTaps + anywhere + drags; }
};

// A player who knows nothing of the game: presses the controls it sees, presses and drags
// anywhere, walks with the arrow keys, waits, sends the application away and back, and starts
// the game again on a chosen level. Deterministic for a seed.
class RandomPlayer {
public:
    RandomPlayer(std::uint32_t seed, std::vector<int> levels, SoakAds ads);

    // What to do at the start of tick `tick`; a new action is planned from what `scene` shows
    // when the last one is done.
    std::vector<PlayerStep> next(const Scene& scene, std::uint64_t tick);
    // Forgets the rest of the action under way: the scene it was meant for is gone.
    void abandon() { plan_.clear(); }
    // Something just changed on screen (a decision, a popup, an ad, the menu, a new level): the
    // action under way is hurried through and the next one tries to disturb the change.
    void react();

    // The session a run of the game starts with: the level the store holds.
    RestartStep firstSession(std::uint64_t tick);
    // A later session: any level of the game.
    RestartStep chooseSession(std::uint64_t tick);

    // The actions from the one under way at `tick` on, oldest first, as "tick 120: tap
    // panel_Top/RePlay"; a long list keeps its first and its latest few.
    std::vector<std::string> actionsSince(std::uint64_t tick) const;
    const PlayerCounts& counts() const { return counts_; }

private:
    using Tick = std::vector<PlayerStep>;

    void plan(const Scene& scene, std::uint64_t tick);
    void planTap(Vec2 at, int hold, const std::string& what, std::uint64_t tick);
    // Down at `at`, up there `hold` ticks later, then a short rest.
    void press(Vec2 at, int hold);
    // A tap on a shown control, held ones only if `held`; false when none is shown.
    bool planControl(const Scene& scene, std::uint64_t tick, bool held);
    bool planAdClose(const Scene& scene, std::uint64_t tick);
    void planDrag(std::uint64_t tick);
    void planPress(std::uint64_t tick);
    void planKey(std::uint64_t tick);
    void planPause(std::uint64_t tick, int longest);
    void planDisturbance(const Scene& scene, std::uint64_t tick);
    void wait(int ticks);
    RestartStep session(int level, std::uint64_t tick);

    int between(int lo, int hi);
    Vec2 anywhere();
    Vec2 inPlayArea();
    void remember(std::uint64_t tick, std::string what);

    std::mt19937 rng_;
    std::vector<int> levels_;
    SoakAds ads_;
    bool nextAds_;
    std::deque<Tick> plan_;
    bool hurry_ = false;
    struct Done {
        std::uint64_t tick;
        std::string what;
    };
    std::deque<Done> recent_;
    PlayerCounts counts_;
};

}  // namespace carom

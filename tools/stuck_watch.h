#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/screen_probe.h"

namespace carom {

enum class StuckKind {
    // Game time stands still with nothing on screen that would hold it.
    ClockStopped,
    // The level is won or lost and no popup came to say so.
    NoPopup,
    // A replay press did not bring a fresh level.
    ReplayIgnored,
};

struct StuckState {
    StuckKind kind = StuckKind::ClockStopped;
    // One line for the reader: what stands still and for how long.
    std::string what;
    int level = 0;
    // When it was found, and when what went wrong began (the clock's last step, the decision,
    // the press).
    std::uint64_t tick = 0;
    std::uint64_t since = 0;
};

// Watches the game screen tick by tick for states a player cannot leave. Ticks during which the
// game is held on purpose (the application in the background, an ad on screen) are not counted
// against it. Each stuck state is reported once, when its limit passes.
class StuckWatch {
public:
    struct Limits {
        // Game time standing still with no popup, menu overlay or ad on screen.
        int clockTicks = 300;
        // From the decision of a level to its popup.
        int popupTicks = 180;
        // From a replay press to a fresh level.
        int replayTicks = 120;
    };

    StuckWatch() = default;
    explicit StuckWatch(Limits limits) : limits_(limits) {}

    // The screen after tick `tick`; what got stuck in that tick.
    std::vector<StuckState> observe(const ScreenState& s, std::uint64_t tick);

private:
    struct Decision {
        LevelKey level;
        std::optional<std::uint64_t> decidedAt;
        int waited = 0;
        bool popupSeen = false;
        bool reported = false;
    };
    struct Replay {
        LevelKey from;
        std::uint64_t pressedAt = 0;
        bool fromPopup = false;
        int waited = 0;
    };

    std::optional<StuckState> watchClock(const ScreenState& s, std::uint64_t tick);
    std::optional<StuckState> watchDecision(const ScreenState& s, std::uint64_t tick);
    std::optional<StuckState> watchReplay(const ScreenState& s, std::uint64_t tick);

    Limits limits_;
    std::optional<double> lastClock_;
    std::uint64_t lastStep_ = 0;
    int stillTicks_ = 0;
    Decision decision_;
    std::optional<Replay> replay_;
};

}  // namespace carom

#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/soak_player.h"
#include "tools/stuck_watch.h"

namespace carom {

class ComponentRegistry;

struct SoakOptions {
    std::uint32_t seed = 1;
    // Game time to play, at the fixed tick.
    double minutes = 10;
    SoakAds ads = SoakAds::Switching;
};

// A stuck state with what led there.
struct SoakFinding {
    StuckState stuck;
    // The random player's latest actions and the game's latest log lines, oldest first.
    std::vector<std::string> actions;
    std::vector<std::string> log;
};

struct SoakReport {
    std::uint64_t ticks = 0;
    // Fresh levels that came on screen (a replay counts again), and which levels they were.
    int levelsPlayed = 0;
    std::set<int> levels;
    int sessionsWithAds = 0;
    // How often a win or lose popup / a full-screen ad came on screen.
    int popupsShown = 0;
    int adsShown = 0;
    PlayerCounts actions;
    std::vector<SoakFinding> stuck;
};

// Plays the game screen headless with a random player for `options.minutes` of game time over
// one in-memory store, across every level under "Levels/", and watches for stuck states. Each
// finding is written to `out` when it is found, and the game starts afresh on a random level.
// Nothing (and a line on `out`) when there are no levels or the game screen cannot be built.
std::optional<SoakReport> runSoak(const std::filesystem::path& root, const ComponentRegistry& registry,
                                  const SoakOptions& options, std::ostream& out);

// `carom soak`: runSoak, then one summary line with the wall time taken. 0 when nothing got
// stuck, 1 otherwise.
int soakCommand(const std::filesystem::path& root, const ComponentRegistry& registry,
                const SoakOptions& options, std::ostream& out);

}  // namespace carom

#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace carom {

class ComponentRegistry;

// What a recorded solution expects of its level, read from the replay file's header comments:
//   # level 4
//   # expect won 3 stars      (or: # expect lost)
//   # within 900 ticks
//   # idle: loses            (optional, with a reason after it: the level is meant to be lost,
//                             or won, by a player who does nothing for ten seconds)
struct LevelSolution {
    std::filesystem::path file;
    int level = 0;
    bool won = true;
    int stars = 3;
    int maxTicks = 1800;
    // "loses" or "wins" when the level is meant to be decided while the player stays idle.
    std::string idle;
};

struct LevelResult {
    bool won = false;
    bool lost = false;
    int stars = 0;
    int ticks = 0;
};

// The header of a solution file; nothing (and a line on `out`) when it lacks the level.
std::optional<LevelSolution> readSolution(const std::filesystem::path& file, std::ostream& out);

// Plays a solution headless on the game screen, from a fresh in-memory store, with ads off,
// until the level is decided or the tick limit passes. The level templates come from `levels`
// when it is given (a folder of Level_N.json), else from the asset root's "Levels/".
LevelResult playSolution(const std::filesystem::path& assetRoot, const ComponentRegistry& registry,
                         const LevelSolution& solution, const std::filesystem::path& levels = {});

// Replays every "*.replay" file in `solutions` and prints one line per level: won or not, the
// stars, the ticks it took. The replays' own lines go to the log, each after a line naming its
// file. Every level of the assets (Levels/Level_N) must have a solution: one without is a miss,
// with a line naming it. Returns the number of misses, or 1 (with a line naming the folder) when
// the folder holds no solution at all.
int checkLevels(const std::filesystem::path& assetRoot, const ComponentRegistry& registry,
                const std::filesystem::path& solutions, std::ostream& out,
                const std::filesystem::path& levels = {});

}  // namespace carom

#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/solve_report.h"

namespace carom {

class Assets;
class ComponentRegistry;

// `carom solve N`: what to try.
struct SolveOptions {
    int level = 1;
    // "gun", "bazooka", "grenade", or "all": every weapon the level gives shots for.
    std::string weapon = "all";
    // Aims over the arc around the shoulder, from `fromAngle` to `toAngle` degrees (0 is to the
    // right, counter-clockwise): the full turn by default.
    int steps = 720;
    float fromAngle = 0;
    float toAngle = 360;
    // Standing places: the start, then half a second's walk left and right of it, then a second's...
    int positions = 1;
    // Seconds to wait before the first shot, each tried (the earliest moment is 0).
    std::vector<float> waits{0};
    // Grenade throws are let go this far from the shoulder along the aim, each tried. A grenade
    // flies to the arm's own aim point, whatever the reach, unless it is let go within 1.2 of the
    // gun's muzzle (0.93 from the shoulder), where it is dropped: so one reach of each kind.
    std::vector<float> reaches{1.5f, 3.0f};
    // Processes trying at once; 0: one per core.
    int jobs = 0;
    // A folder of Level_N templates played instead of the assets' own; none when empty.
    std::string levels;
    // A replay file to write the best plan found to; none when empty.
    std::string write;
};

// Tries every aim of the grid from each standing place, with each weapon and wait, on the real
// game headless, then every two-shot plan made of two shots that each kill, and reports the
// shots that kill, the single shots that win, the two-shot plans that win with three stars, and
// a summary line. Progress goes to `progress`. Returns the exit code: 0, or 1 when the level does
// not load or the plan cannot be written.
// The search without its report: what was found, or nothing (and a line on `out`) when the level
// does not load.
std::optional<SolveReport> searchLevel(Assets& assets, const SolveOptions& options, std::ostream& out,
                                       std::ostream& progress);

int solveLevel(const std::filesystem::path& root, const ComponentRegistry& registry, const SolveOptions& options,
               std::ostream& out, std::ostream& progress);

}  // namespace carom

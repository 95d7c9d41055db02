#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/level_try.h"
#include "tools/shot_plan.h"

namespace carom {

class Assets;

// The single shots tried from one standing place with one weapon at one moment, let go at one
// reach: one per aim.
struct AimGroup {
    int walkTicks = 0;
    Weapon weapon = Weapon::Gun;
    int fireAt = 0;
    // Where the player stood (x).
    float standX = 0;
    float reach = kAimReach;
    // Found: how many of the group's aims kill an enemy, and how many win the level.
    int killing = 0;
    int winning = 0;
};

// Neighbouring aims of a group that did the same (the same enemies killed, the same outcome,
// the same number of bounces): aims `from` to `to`, with the middle one's result.
struct AimRange {
    std::size_t group = 0;
    int from = 0;
    int to = 0;
    TryResult sample;
    int count() const { return to - from + 1; }
    int middle() const { return (from + to) / 2; }
};

// What `carom solve` found, and how it is told.
class SolveReport {
public:
    // `singles` holds the results of every group's aims (at `angles`), group after group.
    SolveReport(int level, std::vector<float> angles, std::vector<AimGroup> groups,
                const std::vector<TryResult>& singles);

    // The ranges of aims that kill at least one enemy.
    const std::vector<AimRange>& kills() const { return kills_; }
    // The two-shot plans tried and what each did; those won with three stars are kept.
    void addPairs(const std::vector<Plan>& plans, const std::vector<TryResult>& results);
    void print(std::ostream& out) const;
    // The plan to record: the middle of the widest range of single shots with the most stars, else
    // the first two-shot plan won with three stars.
    std::optional<Plan> bestPlan() const;
    // The aim of index `index` in a group, in degrees.
    float angle(int index) const { return angles_[static_cast<std::size_t>(index)]; }
    const std::vector<AimGroup>& groups() const { return groups_; }
    int winning() const { return winning_; }
    // Of those, the grenade throws.
    int winningThrows() const;

private:
    std::string groupName(std::size_t group) const;
    std::string throwsAmongWins() const;

    int level_;
    std::vector<float> angles_;
    std::vector<AimGroup> groups_;
    std::vector<AimRange> kills_;
    std::vector<std::pair<Plan, TryResult>> pairWins_;
    int tried_ = 0;
    int killing_ = 0;
    int winning_ = 0;
    int pairsTried_ = 0;
};

// One line saying what a plan does: "gun at 31.5° (released at tick 80)", or "grenade at 45.0°,
// let go 3.0 from the shoulder (released at tick 90, after a wait of 0.5 s)", after a walk if any.
std::string describePlan(const Plan& plan);

// Plays `plan` once more and writes it to `file` as a recorded solution: the level, the outcome it
// reached, a tick limit with room to spare, the plan in words, and its input. False, with a line
// on `out`, when it does not win or the file cannot be written.
bool writePlan(Assets& assets, int level, const Plan& plan, const std::string& file, std::ostream& out);

}  // namespace carom

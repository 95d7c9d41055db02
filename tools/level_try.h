#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tools/shot_plan.h"

namespace carom {

class Assets;

// Where one of the player's projectiles went: the points it bounced at, and where it ended (a
// grenade: where it went off, or lies).
struct ShotTrace {
    std::vector<Vec2> bounces;
    Vec2 end;
};

// What a plan did to its level.
struct TryResult {
    bool won = false;
    bool lost = false;
    int stars = 0;
    // The tick the level was decided; -1 when it was not.
    int decidedAt = -1;
    // The enemies that died, by name, in the order they died.
    std::vector<std::string> killed;
    // The player's bullets, rockets and grenades, in the order they were fired.
    std::vector<ShotTrace> traces;

    // One line of text (no line break) and back, to pass a result between processes.
    std::string toText() const;
    static std::optional<TryResult> fromText(const std::string& text);
};

// Plays `plan` on `level` headless from a fresh start, until the level is decided, or everything
// has come to rest a second after the last shot (no projectile left, no grenade gliding or with
// its fuse burning, no enemy dying, no body moving), or `afterLastShot` ticks after it. `lines`,
// when given, receives the plan's input as the lines of a replay file.
TryResult playPlan(Assets& assets, int level, const Plan& plan, int afterLastShot = 420,
                   std::vector<std::string>* lines = nullptr);

}  // namespace carom

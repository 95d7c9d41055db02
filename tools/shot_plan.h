#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace carom {

class LevelRun;

enum class Weapon { Gun, Bazooka, Grenade };

const char* weaponName(Weapon weapon);
std::optional<Weapon> weaponNamed(const std::string& name);

// How far from the shoulder, along the aim, a shot's drag ends unless it says otherwise.
inline constexpr float kAimReach = 2.5f;

// One shot: the weapon, the aim (degrees from the player's shoulder, 0 to the right, counter-
// clockwise), the tick its release fires at, and how far from the shoulder the finger is let go
// (a grenade let go near the gun's muzzle is dropped there instead of thrown).
struct Shot {
    Weapon weapon = Weapon::Gun;
    float angle = 0;
    int fireAt = 0;
    float reach = kAimReach;
};

// What a player does in a level: walk first (ticks of the right arrow held, or of the left one
// when negative), then fire the shots in order.
struct Plan {
    int walkTicks = 0;
    std::vector<Shot> shots;
};

// The first tick a plan's input may come at: the level is on screen and the aiming rig is open.
inline constexpr int kFirstInputTick = 72;
// Ticks from an aim's press to its release, and from a weapon button's tap to the aim's press.
inline constexpr int kAimTicks = 8;
inline constexpr int kWeaponTapTicks = 10;
// After a walk the aim waits for the move lock to end.
inline constexpr int kAfterWalkTicks = 8;

// The earliest release of a plan's first shot with that walk and weapon.
int earliestFire(int walkTicks, Weapon weapon);

// Plays a plan into a run as a player's input, a tick at a time: the walk on the arrow keys, a
// weapon other than the one in hand chosen by a tap on its button, each aim a press on the
// player, a drag towards a point along the shot's angle from the shoulder as it stands at the
// press, and a release. What it queued is kept as the lines of a replay file (world points), so
// the file plays the same run again.
class PlanDriver {
public:
    explicit PlanDriver(Plan plan);

    // Queues the input due at the run's next tick; call before each tick.
    void beforeTick(LevelRun& run);
    const std::vector<std::string>& lines() const { return lines_; }
    // The release tick of the last shot.
    int lastFire() const;

private:
    // One line of input: where it points is decided when it is due, from the scene as it stands.
    struct Step {
        enum class Kind { WalkDown, WalkUp, TapDown, TapUp, AimDown, AimMove, AimUp };
        int tick = 0;
        Kind kind = Kind::AimDown;
        std::size_t shot = 0;
        // The finger's distance from the shoulder along the aim, as a share of the shot's reach.
        float share = 0;
    };
    void queueStep(LevelRun& run, const Step& step);

    Plan plan_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace carom

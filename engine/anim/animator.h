#pragma once

// An animation controller: named states, each playing a clip of keyframed local positions,
// rotations (z) and scales of the entity's children. Template data:
//
//   {"type": "Animator", "defaultState": "idleMan", "speed": 1,
//    "states": [
//      {"name": "idleMan", "loop": true,
//       "clip": {"length": 1.0,
//                "tracks": [{"path": "ArmL", "property": "rotation", "keys": [[0, 0], [0.5, 10], [1, 0]]},
//                           {"path": "Body", "property": "position",
//                            "keys": [[0, 0, 0], [0.5, 0, 0.05], [1, 0, 0]]}]},
//       "transitions": [{"when": "isIdle", "is": true, "to": "enemyIdle"}]},
//      ...]}
//
// - "path": child names from the animator's entity ("Body/ArmR"); "" or "." is the entity itself.
// - "property": "position" and "scale" keys are [time, x, y] (z left as it is) or [time, x, y, z];
//   "rotation" keys are [time, degrees]. Values are local; keys are in non-decreasing time and
//   lie within the clip. Between keys the value is linear; before the first and after the last
//   key it holds.
// - "length": seconds (default: the last key's time). "loop" (default false): a clip that does not
//   loop holds its last frame.
// - "transitions" (optional): checked every tick in order; the first whose bool parameter "when"
//   equals "is" (default true) plays state "to" from its start. A transition to the state already
//   playing is not taken.
// Bad data (unknown keys, wrong types, a transition to no state...) is a FieldError at load. A path
// that finds no child is not a data error (entities may be re-parented or removed while the game
// runs): its track is skipped with one log line per path.

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/anim_state.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

class Animator : public Component {
  public:
    // The state played on the first frame, unless play() chose one before.
    std::string defaultState;
    // Playback rate: 0 holds the pose, 2 plays twice as fast. Game time is scaled on top of it.
    float speed = 1;

    // Replaces the states (nothing plays until the next play() or the first frame). Throws FieldError.
    void setStates(const nlohmann::json& states);
    void setStates(std::vector<AnimState> states);
    const std::vector<AnimState>& states() const { return states_; }

    // Plays a state from its start; the pose follows at the next per-frame step. An unknown name
    // writes one log line and changes nothing. Safe from any hook.
    void play(const std::string& state);
    // "" while no state plays.
    const std::string& currentState() const;
    // Seconds played in the current state (scaled by speed), before looping.
    float stateTime() const { return time_; }

    // Bool parameters for the transitions; an unknown parameter reads false.
    void setBool(const std::string& name, bool value) { params_[name] = value; }
    bool getBool(const std::string& name) const;

    // First frame: plays defaultState if nothing plays yet.
    void onStart() override;
    // Every tick while enabled: advances by the scaled tick times speed, takes a transition if one
    // holds, and writes the pose. A disabled animator writes nothing and leaves the pose as it is.
    void onUpdate() override;

  private:
    struct Binding {
        EntityHandle target;
        const AnimTrack* track;
    };
    const AnimState* findState(const std::string& name) const;
    void enter(const AnimState& state);
    Entity* findTarget(const std::string& path) const;
    void takeTransition();
    // Where the clip is: looping clips wrap, the others hold their first and last frames.
    float clipTime() const;
    void writePose() const;

    std::vector<AnimState> states_;
    const AnimState* current_ = nullptr;
    float time_ = 0;
    std::vector<Binding> bindings_;
    std::map<std::string, bool> params_;
    std::set<std::string> reportedPaths_;
};

}  // namespace carom

#pragma once

#include <string>
#include <vector>

#include "engine/anim/anim_track.h"

namespace carom {

// Leave the state for `to` once the bool parameter `when` equals `is`.
struct AnimTransition {
    std::string when;
    bool is = true;
    std::string to;
};

struct AnimClip {
    float length = 0;  // seconds; 0 is a still pose
    std::vector<AnimTrack> tracks;
};

// A named state of an animator: the clip it plays and the ways out of it.
struct AnimState {
    std::string name;
    bool loop = false;  // a clip that does not loop holds its last frame
    AnimClip clip;
    std::vector<AnimTransition> transitions;
};

}  // namespace carom

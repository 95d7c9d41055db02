#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace carom {

// Which local value of the target entity a track drives.
enum class AnimProperty { Position, Rotation, Scale };

struct AnimKey {
    float time = 0;
    Vec3 value;  // rotation: degrees in x
};

// The keys of one local value of one entity, found by a path of child names from the animator's
// entity ("" or "." = the animator's own entity).
struct AnimTrack {
    std::string path;
    AnimProperty property = AnimProperty::Rotation;
    bool hasZ = false;          // position and scale keys without z leave the target's z alone
    std::vector<AnimKey> keys;  // at least one, in non-decreasing time

    // Linear between the keys around t; before the first key the first value, after the last the last.
    Vec3 sample(float t) const;
};

}  // namespace carom

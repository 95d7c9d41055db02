/*
 * Clamps to the end keys outside the keyed range and blends the two neighbouring keys inside it.
 */
#include "engine/anim/anim_track.h"

#include <algorithm>

namespace carom {

Vec3 AnimTrack::sample(float t) const {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Picks the first key strictly later than t, so of two keys sharing a time the second becomes
    // a.
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float time, const AnimKey& k) { return time < k.time; });
    const AnimKey& b = *after;
    const AnimKey& a = *(after - 1);
    float k = (t - a.time) / (b.time - a.time);  // b.time > t >= a.time, so never a division by zero
    // Keys (0, 0) and (0.5, 10) at t = 0.2 give k = 0.4 and the value 4.
    return a.value + (b.value - a.value) * k;
}

}  // namespace carom

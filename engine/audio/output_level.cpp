/*
 * Scales samples in place by one gain: a target of 0.5 over a peak of 0.25 doubles them; silence
 * stays silent.
 */
#include "engine/audio/output_level.h"

#include <algorithm>
#include <cmath>

namespace carom {

void OutputLevel::apply(std::vector<float>& samples) const {
    float gain = volume;
    if (normalize > 0) {
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        gain = peak > 0 ? normalize / peak : 0.0f;
    }
    for (float& s : samples) s *= gain;
}

}  // namespace carom

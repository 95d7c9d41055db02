#pragma once

#include <vector>

namespace carom {

// The final level of a synthesised clip: a plain gain, or a gain that brings the peak to a target.
struct OutputLevel {
    float volume = 1;
    float normalize = 0;  // target peak; 0 = use `volume`

    void apply(std::vector<float>& samples) const;
};

}  // namespace carom

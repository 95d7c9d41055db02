/*
 * Works out the coefficients of a two-pole filter from a cutoff frequency, then runs samples
 * through them one at a time, remembering the last two inputs and outputs.
 */
#include "engine/audio/biquad.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace carom {

void Biquad::setCutoff(float hz, float rate) {
    // Butterworth response (Q = 1/sqrt 2): no resonant peak that could push a sound into clipping.
    const float f = std::clamp(hz, 10.0f, 0.45f * rate);
    const float w = 2.0f * kPi * f / rate;
    const float cs = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * 0.70710678f);
    const float a0 = 1.0f + alpha;
    if (kind_ == Kind::LowPass) {
        // Dividing by a0 here spares process a division on each sample.
        b0_ = (1.0f - cs) * 0.5f / a0;
        b1_ = (1.0f - cs) / a0;
    } else {
        b0_ = (1.0f + cs) * 0.5f / a0;
        b1_ = -(1.0f + cs) / a0;
    }
    b2_ = b0_;
    a1_ = -2.0f * cs / a0;
    a2_ = (1.0f - alpha) / a0;
}

float Biquad::process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Shifted oldest first, or x2_ would receive the new sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace carom

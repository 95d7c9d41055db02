#pragma once

#include <cmath>

namespace carom {

// Mixer volumes are in decibels, from -80 (silence) up; 0 dB leaves a sound as it is.
constexpr float kSilentDecibels = -80.0f;

// A slider's linear 0..1 as decibels: 1 -> 0 dB, 0.5 -> about -6 dB, 0 (or less) -> -80 dB.
inline float linearToDecibels(float linear) {
    if (linear <= 0.0001f) return kSilentDecibels;
    return 20.0f * std::log10(linear);
}

// The gain of a level in decibels; -80 dB and below is exactly 0.
inline float decibelsToLinear(float decibels) {
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace carom

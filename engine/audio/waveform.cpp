/*
 * Makes tone and noise samples one at a time. Oscillator::next uses the current phase, a fraction
 * of a period, then moves it on, so the first sample is at phase 0. Square and saw use blep to
 * smooth their jumps; sine and triangle have none.
 */
#include "engine/audio/waveform.h"

#include <cmath>

#include "engine/core/math.h"

namespace carom {

namespace {

// The correction that removes the step of a discontinuity at phase 0 (polyBLEP).
float blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        // Just after the jump: -1 at t = 0, so a saw starts at -1 + 1 = 0, midway.
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

std::optional<Waveform> waveformNamed(const std::string& name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "saw") return Waveform::Saw;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
}

float Noise::next() {
    // These shifts would keep a state of 0 at 0 for ever, which is why the constructor replaces a
    // zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Oscillator::next(float hz, float rate) {
    const float dt = std::fmin(hz / rate, 0.5f);
    const float t = phase_;
    phase_ += dt;
    if (phase_ >= 1.0f) phase_ -= std::floor(phase_);
    switch (wave_) {
        case Waveform::Sine:
            return std::sin(2.0f * kPi * t);
        case Waveform::Square: {
            // Phase counted from the falling edge: with duty 0.25, t = 0.25 gives 0.
            float shifted = t + 1.0f - duty_;
            shifted -= std::floor(shifted);
            return (t < duty_ ? 1.0f : -1.0f) + blep(t, dt) - blep(shifted, dt);
        }
        case Waveform::Triangle:
            return 4.0f * std::fabs(t - 0.5f) - 1.0f;
        case Waveform::Saw:
            return 2.0f * t - 1.0f - blep(t, dt);
        case Waveform::Noise:
            return noise_.next();
    }
    return 0.0f;
}

}  // namespace carom

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace carom {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// "sine", "square", "triangle", "saw", "noise"; nothing for any other name.
std::optional<Waveform> waveformNamed(const std::string& name);

// White noise from a fixed-seed generator, so the same definition always gives the same samples.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    // The next value in [-1, 1).
    float next();

  private:
    std::uint32_t state_;
};

// A band-limited oscillator: saw and square edges are smoothed (polyBLEP) so high notes do not alias
// into a harsh buzz.
class Oscillator {
  public:
    Oscillator(Waveform wave, float duty, std::uint32_t seed) : wave_(wave), duty_(duty), noise_(seed) {}
    // The next sample at `hz` for a stream at `rate` samples a second.
    float next(float hz, float rate);

  private:
    Waveform wave_;
    float duty_;
    Noise noise_;
    float phase_ = 0;
};

}  // namespace carom

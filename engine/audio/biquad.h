#pragma once

namespace carom {

// A two-pole filter (12 dB an octave) for shaping tones and noise. The cutoff may move while the
// filter runs: set it again between samples.
class Biquad {
  public:
    enum class Kind { LowPass, HighPass };

    explicit Biquad(Kind kind) : kind_(kind) {}
    // Cutoff in Hz for a stream at `rate`; kept below the Nyquist frequency.
    void setCutoff(float hz, float rate);
    float process(float x);

  private:
    Kind kind_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace carom

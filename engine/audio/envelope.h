#pragma once

namespace carom {

// The loudness of a sound over time: a linear rise (attack), a fall to the sustain level (decay),
// a stretch at that level (hold), then a fall to silence (release). Times are in seconds.
// Falls are quadratic, steep at first, which is what makes hits sound punchy.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float hold = 0.0f;
    float release = 0.0f;

    float length() const { return attack + decay + hold + release; }
    // The level in [0, 1] at `t` seconds after the start.
    float level(float t) const;
};

}  // namespace carom

/*
 * Walks the stages in order, rebasing the time at each; the strict comparisons skip a zero-length
 * stage, so nothing divides by zero.
 */
#include "engine/audio/envelope.h"

namespace carom {

namespace {

float fall(float x) { return (1.0f - x) * (1.0f - x); }

}  // namespace

float Envelope::level(float t) const {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < decay) return sustain + (1.0f - sustain) * fall(t / decay);
    t -= decay;
    if (t < hold) return sustain;
    t -= hold;
    if (t < release) return sustain * fall(t / release);
    return 0;
}

}  // namespace carom

#include "engine/ui/scroll_math.h"

#include <algorithm>
#include <cmath>

namespace carom {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The spring's exact decay e^-x, approximated by a fraction that stays stable for any step.
    smoothTime = std::max(smoothTime, 1e-4f);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Passing the target (or landing on it) stops there.
    if ((target > current) == (out >= target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float pulled = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return std::copysign(pulled * viewSize, overStretch);
}

}  // namespace carom

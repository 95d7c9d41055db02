/*
 * Turns linear progress into eased progress with stateless formulas. easeAt() settles both ends
 * itself and hands what lies between to curve(), which picks a formula or a helper, so the helpers
 * can count on t being inside the range. The power and bounce families show the common pattern: an
 * out curve is 1 - in(1 - t), and an in-out curve plays the two at double speed and half height,
 * joined at 0.5.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace carom {
namespace {

constexpr float kBack = 1.70158f;  // the usual overshoot: about 10 %
constexpr float kBackInOut = kBack * 1.525f;

float inPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float outPow(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
// With n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float inOutPow(float t, int n) {
    return t < 0.5f ? inPow(2 * t, n) / 2 : 1 - std::pow(2 - 2 * t, static_cast<float>(n)) / 2;
}

// Four parabola pieces. Since n is d squared, the first reaches 1 at t = 1 / d; each later piece
// dips to its added constant (0.75, 0.9375, 0.984375) and touches 1 at both of its ends. The
// numbers depend on each other: changing one alone makes the curve jump between pieces.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
    if (t < 2.5f / d) return n * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
    return n * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}

// A sine that grows as t rises. The 10.75 sets its phase so that the sine is -1 at t = 1, which
// the leading minus turns into an arrival at 1.
float inElastic(float t) {
    return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
float outElastic(float t) { return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1; }
float inOutElastic(float t) {
    // Shared by both halves: at t = 0.5 the sine is -1, so either branch gives 0.5 and the curve
    // does not jump there.
    float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
    return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * s / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}

// Below 0 until t reaches kBack / (kBack + 1), about 0.63: this is the pull back before the move.
float inBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float outBack(float t) {
    float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float inOutBack(float t) {
    constexpr float c = kBackInOut;
    if (t < 0.5f) return (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2;
    float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

// Needs t within [0, 1]; past 1 the root would be taken of a negative number and give NaN.
float circIn(float t) { return 1 - std::sqrt(1 - t * t); }
float circOut(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }

float curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return inPow(t, 2);
        case Ease::OutQuad:
            return outPow(t, 2);
        case Ease::InOutQuad:
            return inOutPow(t, 2);
        case Ease::InCubic:
            return inPow(t, 3);
        case Ease::OutCubic:
            return outPow(t, 3);
        case Ease::InOutCubic:
            return inOutPow(t, 3);
        case Ease::InQuart:
            return inPow(t, 4);
        case Ease::OutQuart:
            return outPow(t, 4);
        case Ease::InOutQuart:
            return inOutPow(t, 4);
        case Ease::InQuint:
            return inPow(t, 5);
        case Ease::OutQuint:
            return outPow(t, 5);
        case Ease::InOutQuint:
            return inOutPow(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return circIn(t);
        case Ease::OutCirc:
            return circOut(t);
        case Ease::InOutCirc:
            return t < 0.5f ? circIn(2 * t) / 2 : (circOut(2 * t - 1) + 1) / 2;
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return outElastic(t);
        case Ease::InOutElastic:
            return inOutElastic(t);
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return outBack(t);
        case Ease::InOutBack:
            return inOutBack(t);
    }
    // Linear breaks out of the switch to here.
    return t;
}

}  // namespace

float easeAt(Ease ease, float t) {
    // Exact ends: expo and elastic only approach them, and completion must land on the target.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curve(ease, t);
}

}  // namespace carom

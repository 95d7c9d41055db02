#pragma once

namespace carom {

// The shape of a tween's progress over its duration. OutQuad is the default of every tween.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
};

// Eased progress for linear progress t. t is clamped to [0, 1], and the ends are exact: 0 gives 0 and
// 1 gives 1 for every easing. Back and elastic easings leave [0, 1] in between (overshoot).
float easeAt(Ease ease, float t);

}  // namespace carom

#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace carom {

class CanvasGroup;
class Component;
class Graphic;
class Image;
class TweenSystem;

// Tweens of widget values, owned by the widget's entity and keyed by the widget, so
// TweenSystem::killTarget(&widget) stops every tween of that widget. Each runs in the tick's
// routines step like any tween.
TweenHandle fadeGraphic(TweenSystem& tweens, Graphic& graphic, float alpha, float duration);
TweenHandle tintGraphic(TweenSystem& tweens, Graphic& graphic, Color color, float duration);
TweenHandle fadeGroup(TweenSystem& tweens, CanvasGroup& group, float alpha, float duration);
TweenHandle fillImage(TweenSystem& tweens, Image& image, float amount, float duration);
// The widget's entity scaled evenly through its transform (a transform tween).
TweenHandle scaleWidget(TweenSystem& tweens, Component& widget, float scale, float duration);

}  // namespace carom

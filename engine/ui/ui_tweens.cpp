/*
 * Wraps the tween system's general calls for common widget values. Each value tween passes the
 * widget's entity as owner, the widget as key, and a getter and setter that reach the member
 * through a pointer.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/entity.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace carom {

TweenHandle fadeGraphic(TweenSystem& tweens, Graphic& graphic, float alpha, float duration) {
    // The lambdas copy this pointer and run after the call has returned, so the widget must
    // outlive the tween.
    Graphic* g = &graphic;
    return tweens.floatTo(
        g->entity(), g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}

TweenHandle tintGraphic(TweenSystem& tweens, Graphic& graphic, Color color, float duration) {
    Graphic* g = &graphic;
    // Writes all four channels; to leave the opacity alone, pass a colour with the graphic's
    // present alpha.
    return tweens.colorTo(
        g->entity(), g, [g] { return g->color; }, [g](Color c) { g->color = c; }, color, duration);
}

TweenHandle fadeGroup(TweenSystem& tweens, CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return tweens.floatTo(
        g->entity(), g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration);
}

TweenHandle fillImage(TweenSystem& tweens, Image& image, float amount, float duration) {
    Image* i = &image;
    return tweens.floatTo(
        i->entity(), i, [i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, amount, duration);
}

TweenHandle scaleWidget(TweenSystem& tweens, Component& widget, float scale, float duration) {
    // The z scale is driven to 1 as well, whatever it was before.
    return tweens.scale(widget.entity(), {scale, scale, 1}, duration);
}

}  // namespace carom

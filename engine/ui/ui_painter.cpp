/*
 * Turns walked elements into draw calls in list order, touching the draw list's clip only where an
 * element's region differs from the one before.
 */
#include "engine/ui/ui_painter.h"

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"

namespace carom {

void paintElements(const std::vector<UiElement>& elements, DrawContext& context) {
    // Interface space has y upwards from the bottom of the screen; screen points have it downwards.
    const Affine2 toPixels =
        context.worldToPixels * Affine2{1, 0, 0, -1, 0, static_cast<float>(Screen::height())};
    std::optional<UiBox> clip;
    for (const UiElement& e : elements) {
        if (e.clip != clip) {
            clip = e.clip;
            if (clip) {
                UiBox px = clip->boundsThrough(toPixels);
                context.list.clip(px.min, px.max);
            } else {
                context.list.unclip();
            }
        }
        // The rightmost matrix applies first: own space to screen, then the pressed look, which
        // works in screen space, then the flip to pixels.
        UiDrawContext dc{context.list, context.sprites, toPixels * e.pressLook * e.toScreen, e.rect, e.tint};
        e.graphic->drawGraphic(dc);
    }
    // A region left set would also cut whatever is drawn into the list next.
    if (clip) context.list.unclip();
}

}  // namespace carom

/*
 * Works out frames by recursion: frameOf asks for the parent's frame first, climbing until an
 * entity has no parent and the screen stands in, and enterFrame then applies one entity at a time
 * on the way back down.
 */
#include "engine/ui/ui_frame.h"

#include "engine/core/entity.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace carom {

UiFrame screenFrame() {
    return {Affine2{}, {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}}};
}

UiFrame enterFrame(const Entity& e, const UiFrame& parent) {
    // Takes nothing from `parent`: a root canvas starts the chain afresh.
    if (const Canvas* canvas = e.getComponent<Canvas>(); canvas && canvas->isRoot())
        return {canvas->screenMatrix(), canvas->rect()};
    if (const UiRect* r = e.getComponent<UiRect>())
        return {parent.toScreen * r->localMatrixIn(parent.rect), r->rectIn(parent.rect)};
    return {parent.toScreen * e.transform().localMatrix(), parent.rect};
}

UiFrame parentFrameOf(const Entity& e) {
    const Entity* p = e.parent();
    return p ? frameOf(*p) : screenFrame();
}

UiFrame frameOf(const Entity& e) { return enterFrame(e, parentFrameOf(e)); }

}  // namespace carom

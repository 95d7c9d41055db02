/*
 * Fits a canvas to the screen and passes its elements to the painter. The rectangle, the matrix
 * and the placement all come from one scale factor and the screen size read at each call, so
 * nothing is cached and the three agree. Creation and removal keep the event system's list of
 * canvases current.
 */
#include "engine/ui/canvas.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_walk.h"

namespace carom {
namespace {

Vec2 screenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

void Canvas::onCreated() { scene().system<EventSystem>().addCanvas(*this); }

void Canvas::onRemoved() {
    if (EventSystem* events = scene().findSystem<EventSystem>()) events->removeCanvas(*this);
}

bool Canvas::isRoot() const {
    for (const Entity* p = entity().parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    // Does not stop at the first canvas found: the last match is the outermost, so nested canvases
    // share its scale.
    for (const Entity* p = entity().parent(); p; p = p->parent())
        if (const Canvas* c = p->getComponent<Canvas>()) root = c;
    const CanvasScaler* scaler = root->entity().getComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->scaleFor(screenSize()) : 1.0f;
    // A factor that is zero, negative or not a number becomes 1, which keeps the division in
    // rect() finite.
    return s > 0 ? s : 1.0f;
}

UiBox Canvas::rect() const {
    // On a 1080 by 1920 screen at scale 2, half is (270, 480), so the box is 540 by 960 units.
    Vec2 half = screenSize() * (0.5f / scaleFactor());
    return {-half, half};
}

Affine2 Canvas::screenMatrix() const {
    float s = scaleFactor();
    Vec2 center = screenSize() * 0.5f;
    return {s, 0, 0, s, center.x, center.y};
}

void Canvas::place() {
    float s = scaleFactor();
    transform().setPosition({screenSize() * 0.5f, transform().position().z});
    transform().setRotation(0);
    transform().setLocalScale({s, s, 1});
}

void Canvas::drawOverlay(DrawContext& context) const { paintElements(walkCanvas(*this), context); }

}  // namespace carom

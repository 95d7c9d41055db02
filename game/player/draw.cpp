#include "game/player/draw.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/player/press_on_ui.h"
#include "game/util/widgets.h"

namespace carom {
namespace {

float squaredDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void Draw::onStart() { pointsList.clear(); }

void Draw::onUpdate() {
    const Input* input = scene().findSystem<Input>();
    if (!input || pressOnUi(scene())) return;
    if (input->pointerWentDown() && !drawing)
        press();
    else if (input->pointerHeld() && isMousePressed)
        extend(input->pointerPosition());
    else if (input->pointerWentUp() && isMousePressed)
        release();
}

void Draw::press() {
    isMousePressed = true;
    drawing = true;
    pointsList.clear();
    if (LineRenderer* l = line.component<LineRenderer>()) l->setPositionCount(0);
}

// The points are kept relative to the line's entity and the step is measured between such points;
// the line itself is drawn through world points, so it stays under the finger wherever its entity
// stands.
void Draw::extend(Vec2 pointer) {
    setShown(Pen, true);
    const Camera* camera = Camera::main(scene());
    Entity* owner = line.get();
    if (!camera || !owner) return;
    const Vec3 p = camera->screenToWorldPoint({pointer.x, pointer.y, 0});
    mousePos = {p.x, p.y, kPenDepth};
    if (Entity* pen = Pen.get()) pen->transform().setPosition(mousePos);
    const Vec3 q = mousePos - owner->transform().position();
    if (!pointsList.empty() && squaredDistance(q, pointsList.back()) <= kMinStep * kMinStep) return;
    pointsList.push_back(q);
    if (LineRenderer* l = owner->getComponent<LineRenderer>()) {
        l->setPositionCount(static_cast<int>(pointsList.size()));
        l->setPosition(l->positionCount() - 1, mousePos);
    }
}

void Draw::release() {
    drawing = false;
    if (LineRenderer* l = line.component<LineRenderer>()) l->setPositionCount(0);
    setShown(Pen, false);
}

}  // namespace carom

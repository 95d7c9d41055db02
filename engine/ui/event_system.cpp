/*
 * Lays out the canvases each tick, then turns the pointer's state into calls on press and drag
 * handlers. A press finds its handlers once, by climbing from the front-most hit, and keeps only
 * entity handles. Each later step resolves those handles again, because any callback may have
 * hidden, disabled or removed the widget. Starting a drag gives up the press, so a gesture ends as
 * a click or as a drag, not as both.
 */
#include "engine/ui/event_system.h"

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_walk.h"

namespace carom {
namespace {

EventSystem* currentSystem = nullptr;

template <class H>
H* handlerOn(const Entity& e) {
    // Disabled handlers are passed over, so a search that climbs can go on to a parent.
    for (H* h : e.getComponents<H>())
        if (dynamic_cast<const Component&>(*h).enabled()) return h;
    return nullptr;
}

// The entity of the first handler of kind H on `e` or above it.
template <class H>
EntityHandle bubble(Entity* e) {
    for (; e; e = e->parent())
        if (handlerOn<H>(*e)) return e->handle();
    return {};
}

// Finds the handler afresh at each use, and gives null once its entity is gone, inactive, being
// removed or left with no enabled handler of this kind.
template <class H>
H* resolve(EntityHandle handle) {
    Entity* e = handle.get();
    return e && e->activeInHierarchy() && !e->removing() ? handlerOn<H>(*e) : nullptr;
}

// Each entity is placed before its frame is taken, and children are laid out in that frame, so
// parents must come first. An inactive or departing entity cuts off its whole branch.
void placeTree(Entity& e, const UiFrame& parent) {
    if (!e.activeSelf() || e.removing()) return;
    // A nested canvas falls through to its UiRect and is placed like any other widget.
    if (Canvas* c = e.getComponent<Canvas>(); c && c->isRoot())
        c->place();
    else if (UiRect* r = e.getComponent<UiRect>())
        r->place(parent.rect);
    UiFrame frame = enterFrame(e, parent);
    for (Entity* child : e.children()) placeTree(*child, frame);
}

// Whether the layout reaches `e`: it and every entity above it are active and staying.
bool laidOut(const Entity& e) {
    for (const Entity* at = &e; at; at = at->parent())
        if (!at->activeSelf() || at->removing()) return false;
    return true;
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene), input_(scene.system<Input>()) {
    currentSystem = this;
}

EventSystem::~EventSystem() {
    // An older system must not clear the pointer that a newer one has set.
    if (currentSystem == this) currentSystem = nullptr;
}

EventSystem* EventSystem::current() { return currentSystem; }

void EventSystem::step(float) {
    // Layout comes first, so the hit tests below use this tick's positions.
    layout();
    const Vec2 point = input_.pointerPosition();
    if (!input_.pointerHeld() && !input_.pointerWentUp()) pressOnUi_ = false;
    // The release is tested apart from this chain, so a press and release within one tick still
    // run both startPress() and endPress().
    if (input_.pointerWentDown())
        startPress(point);
    else if (input_.pointerHeld())
        followPress(point);
    if (input_.pointerWentUp()) endPress(point);
    if (input_.wheelDelta() != Vec2{}) wheel(point, input_.wheelDelta());
}

void EventSystem::layout() {
    // A root canvas covers the screen whatever lies above it, so each one starts afresh; canvases
    // inside another are laid out as part of it.
    for (Canvas* c : canvases_)
        if (c->isRoot() && laidOut(c->entity())) placeTree(c->entity(), screenFrame());
}

void EventSystem::addCanvas(Canvas& canvas) { canvases_.push_back(&canvas); }

void EventSystem::removeCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<UiHit> EventSystem::raycastAll(Vec2 screenPoint) const {
    std::vector<UiHit> hits;
    // Input counts y downwards and canvases upwards: on a screen 1920 high, pointer y 100 becomes
    // 1820.
    const Vec2 p{screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y};
    std::vector<const Canvas*> canvases = canvasesInOrder(scene_);
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        std::vector<UiElement> elements = walkCanvas(**c);
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            if (!e->hittable || (e->clip && !e->clip->contains(p))) continue;
            // A widget scaled to nothing (a closed popup) covers no point.
            if (std::fabs(e->toScreen.determinant()) < 1e-9f) continue;
            // The clip was tested in screen space, but the rectangle is in the widget's own space.
            // At scale 2 with an offset of 100, screen x 140 becomes 20.
            if (e->rect.contains(e->toScreen.inverse().apply(p)))
                hits.push_back({e->graphic->entity().handle(), (*c)->sortingOrder});
        }
    }
    return hits;
}

bool EventSystem::pointerOverUi() const { return !raycastAll(input_.pointerPosition()).empty(); }

bool EventSystem::overPressed(Vec2 point) const {
    std::vector<UiHit> hits = raycastAll(point);
    Entity* pressed = pressed_.get();
    // Only the front-most hit counts: a label inside the pressed button passes, while another
    // widget covering the button does not.
    if (hits.empty() || !pressed) return false;
    Entity* front = hits.front().entity.get();
    return front && (front == pressed || front->isDescendantOf(*pressed));
}

void EventSystem::startPress(Vec2 point) {
    std::vector<UiHit> hits = raycastAll(point);
    // Any hit counts here, even one with no handler at or above it.
    pressOnUi_ = !hits.empty();
    pressed_ = dragged_ = {};
    dragging_ = false;
    pressPoint_ = point;
    if (hits.empty()) return;
    Entity* front = hits.front().entity.get();
    // Press and drag climb separately, so a button inside a scrolling list can take the press
    // while the list takes the drag.
    pressed_ = bubble<PressHandler>(front);
    dragged_ = bubble<DragHandler>(front);
    if (PressHandler* h = resolve<PressHandler>(pressed_)) h->pointerDown();
}

void EventSystem::followPress(Vec2 point) {
    // The distance must exceed the threshold: exactly 10 pixels does not start a drag. Without a
    // live drag handler, the press goes on however far the pointer moves.
    if (!dragging_ && resolve<DragHandler>(dragged_) && distance(point, pressPoint_) > kDragThreshold) {
        dragging_ = true;
        // The pressed widget gets its pointerUp() without a click, and clearing the handle keeps
        // endPress() from clicking it later.
        if (PressHandler* h = resolve<PressHandler>(pressed_)) h->pointerUp();
        pressed_ = {};
        if (DragHandler* d = resolve<DragHandler>(dragged_)) d->beginDrag(point);
    } else if (dragging_) {
        if (DragHandler* d = resolve<DragHandler>(dragged_)) d->drag(point);
    }
    if (PressHandler* h = resolve<PressHandler>(pressed_)) h->pointerOver(overPressed(point));
}

void EventSystem::endPress(Vec2 point) {
    if (dragging_)
        if (DragHandler* d = resolve<DragHandler>(dragged_)) d->endDrag(point);
    if (PressHandler* h = resolve<PressHandler>(pressed_)) {
        // Measured before pointerUp(), whose callback may change what lies under the pointer.
        bool inside = overPressed(point);
        h->pointerUp();
        // Resolved again because pointerUp() may have disabled or removed the handler; the click
        // goes only to the handler that was released.
        if (inside && resolve<PressHandler>(pressed_) == h) h->pointerClick();
    }
    pressed_ = dragged_ = {};
    dragging_ = false;
}

void EventSystem::wheel(Vec2 point, Vec2 notches) {
    std::vector<UiHit> hits = raycastAll(point);
    if (hits.empty()) return;
    // The wheel ignores any press in progress and goes to the nearest drag handler at or above the
    // front-most hit, not to one lying behind it.
    if (DragHandler* d = resolve<DragHandler>(bubble<DragHandler>(hits.front().entity.get())))
        d->scroll(notches);
}

}  // namespace carom

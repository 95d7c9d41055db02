/*
 * Moves a content rectangle about inside a viewport by changing its anchored position. Drags, the
 * wheel, and the per-tick spring and flick end in moveContent, which holds still the axes that do
 * not scroll and reports the move through onValueChanged. bounds measures both rectangles in
 * viewport space, and offsetFor turns them into the correction that brings the content back to the
 * edges. Drag speed is measured in onUpdate and stays in velocity_, so a flick goes on after
 * endDrag.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_math.h"
#include "engine/ui/ui_rect.h"

namespace carom {
namespace {

float& on(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float on(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Gaps and overhangs up to this size count as none, so rounding alone does not set the content
// moving.
constexpr float kSlack = 0.001f;

}  // namespace

UiRect* ScrollView::contentRect() const { return content.component<UiRect>(); }

UiRect* ScrollView::viewportRect() const {
    Entity* e = viewport.get();
    return (e ? e : &entity())->getComponent<UiRect>();
}

const Entity* ScrollView::viewportEntity() const {
    Entity* e = viewport.get();
    return e ? e : &entity();
}

std::optional<ScrollView::Bounds> ScrollView::bounds() const {
    UiRect* c = contentRect();
    UiRect* v = viewportRect();
    if (!c || !v) return std::nullopt;
    Bounds b{v->rect(), c->rect().boundsThrough(v->toScreen().inverse() * c->toScreen())};
    Vec2 excess = b.view.size() - b.content.size();
    for (int axis = 0; axis < 2; ++axis) {
        if (on(excess, axis) <= 0) continue;
        // Grows the content around its pivot: 100 high in a view of 400 with pivot y 1, it gains
        // the missing 300 below and stays put at the top.
        on(b.content.min, axis) -= on(excess, axis) * on(c->pivot, axis);
        on(b.content.max, axis) += on(excess, axis) * (1 - on(c->pivot, axis));
    }
    return b;
}

Vec2 ScrollView::offsetFor(const Bounds& b, Vec2 delta) const {
    Vec2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls(axis)) continue;
        // A gap at the low edge gives a negative offset, one at the high edge a positive: a view
        // of 0 to 100 with content moved to 10 to 210 gives -10.
        float below = on(b.view.min, axis) - (on(b.content.min, axis) + on(delta, axis));
        float above = on(b.view.max, axis) - (on(b.content.max, axis) + on(delta, axis));
        if (below < -kSlack)
            on(offset, axis) = below;
        else if (above > kSlack)
            on(offset, axis) = above;
    }
    return offset;
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 out;
    std::optional<Bounds> b = bounds();
    if (!b) return out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = on(b->content.size(), axis) - on(b->view.size(), axis);
        // A view of 0 to 100 over content from -150 to 150 hides 200, of which 150 lie below:
        // 0.75.
        float past = on(b->view.min, axis) - on(b->content.min, axis);
        on(out, axis) = hidden > kSlack ? past / hidden : past > kSlack ? 1.0f : 0.0f;
    }
    return out;
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    UiRect* c = contentRect();
    std::optional<Bounds> b = bounds();
    if (!c || !b) return;
    Vec2 anchored = c->currentAnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = on(b->content.size(), axis) - on(b->view.size(), axis);
        if (hidden <= kSlack) continue;
        float min = on(b->view.min, axis) - on(position, axis) * hidden;
        on(anchored, axis) += min - on(b->content.min, axis);
    }
    if (anchored == c->currentAnchoredPosition()) return;
    c->setAnchoredPosition(anchored);
    onValueChanged(normalizedPosition());
}

void ScrollView::setContentPosition(Vec2 anchored) { moveContent(anchored); }

void ScrollView::moveContent(Vec2 anchored) {
    UiRect* c = contentRect();
    if (!c) return;
    Vec2 now = c->currentAnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (!scrolls(axis)) on(anchored, axis) = on(now, axis);
    if (anchored == now) return;
    c->setAnchoredPosition(anchored);
    onValueChanged(normalizedPosition());
}

void ScrollView::onUpdate() {
    UiRect* c = contentRect();
    std::optional<Bounds> b = bounds();
    if (!c || !b) return;
    const float dt = scene().time().unscaledDeltaTime();
    Vec2 position = c->currentAnchoredPosition();
    Vec2 offset = offsetFor(*b, {});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = on(velocity_, axis);
            if (movementType == ScrollMovement::Elastic && on(offset, axis) != 0) {
                float& p = on(position, axis);
                p = smoothDamp(p, p + on(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the tick length: at
                // 0.135, a speed of 1000 is 135 after one second.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                on(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped)
            position += offsetFor(*b, position - c->currentAnchoredPosition());
        moveContent(position);
    }
    Vec2 now = c->currentAnchoredPosition();
    if (dragging_ && inertia && dt > 0) {
        Vec2 measured = (now - previous_) / dt;
        // Eases towards the newest speed, by a fifth for a tick of 0.02 seconds and all the way
        // from 0.1 up, so one uneven short tick does not decide the flick.
        velocity_ += (measured - velocity_) * std::fmin(dt * 10, 1.0f);
    }
    // Kept up outside drags too, so the first tick of a drag measures its own movement alone.
    previous_ = now;
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

std::optional<Vec2> ScrollView::pointerInViewport(Vec2 screenPoint) const {
    UiRect* v = viewportRect();
    if (!v) return std::nullopt;
    Vec2 p{screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y};
    return v->toScreen().inverse().apply(p);
}

void ScrollView::beginDrag(Vec2 point) {
    UiRect* c = contentRect();
    std::optional<Vec2> at = pointerInViewport(point);
    if (!c || !at) return;
    dragStartPointer_ = *at;
    dragStartContent_ = c->currentAnchoredPosition();
    dragging_ = true;
}

void ScrollView::drag(Vec2 point) {
    UiRect* c = contentRect();
    std::optional<Vec2> at = pointerInViewport(point);
    std::optional<Bounds> b = bounds();
    if (!dragging_ || !c || !at || !b) return;
    // Worked out from the start of the drag rather than added up move by move, so limits met on
    // the way leave no lasting shift under the pointer.
    Vec2 position = dragStartContent_ + (*at - dragStartPointer_);
    Vec2 offset = offsetFor(*b, position - c->currentAnchoredPosition());
    position += offset;
    // The offset has put the content at the edge; this lets part of the pull back in: 20 past the
    // edge of a view 100 long shows as about 9.9.
    if (movementType == ScrollMovement::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (on(offset, axis) != 0)
                on(position, axis) -= rubberDelta(on(offset, axis), on(b->view.size(), axis));
    moveContent(position);
}

void ScrollView::endDrag(Vec2 point) {
    drag(point);
    dragging_ = false;
}

void ScrollView::scroll(Vec2 notches) {
    UiRect* c = contentRect();
    std::optional<Bounds> b = bounds();
    if (!c || !b) return;
    // The wheel turned away from the user brings the top of the content into view.
    Vec2 delta{notches.x, -notches.y};
    // With one scrolling axis, the larger wheel movement drives it, so a sideways wheel also
    // scrolls a vertical list.
    if (vertical && !horizontal) delta = {0, std::fabs(delta.x) > std::fabs(delta.y) ? delta.x : delta.y};
    if (horizontal && !vertical) delta = {std::fabs(delta.y) > std::fabs(delta.x) ? delta.y : delta.x, 0};
    Vec2 position = c->currentAnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; onUpdate springs it back.
    if (movementType == ScrollMovement::Clamped)
        position += offsetFor(*b, position - c->currentAnchoredPosition());
    moveContent(position);
}

}  // namespace carom

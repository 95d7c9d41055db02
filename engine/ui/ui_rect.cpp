/*
 * Computes a widget's size, pivot position and matrix from its parent's rectangle, and writes the
 * position into the transform. The last written position is remembered, so a later difference in
 * the transform is read as a move.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/entity.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_frame.h"

namespace carom {
namespace {

constexpr Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

Vec2 UiRect::currentAnchoredPosition() const {
    Vec2 local = transform().localPosition().xy();
    // With the reference at x 100 and an anchored 10, place() writes 110; a tween to 130 then
    // reads as an anchored 30.
    return placed_ && local != placedAt_ ? local - placedReference_ : anchoredPosition;
}

void UiRect::setAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    // Otherwise place() would let an earlier move of the transform win over `position`.
    placed_ = false;
    place(parentFrameOf(entity()).rect);
}

UiBox UiRect::rectIn(const UiBox& parent) const {
    // A parent 400 wide, anchors 0.25 to 0.75 and a delta of 20 give 220; a pivot of 0.5 puts the
    // left edge at -110.
    Vec2 size = mulEach(parent.size(), anchorMax - anchorMin) + sizeDelta;
    return UiBox::fromSize(-mulEach(pivot, size), size);
}

Vec2 UiRect::referenceIn(const UiBox& parent) const {
    return parent.min + mulEach(parent.size(), lerp(anchorMin, anchorMax, pivot));
}

Vec2 UiRect::placementIn(const UiBox& parent) const {
    return referenceIn(parent) + currentAnchoredPosition();
}

Affine2 UiRect::localMatrixIn(const UiBox& parent) const {
    Vec3 scale = transform().localScale();
    return Affine2::trs(placementIn(parent), transform().localRotation(), {scale.x, scale.y});
}

void UiRect::place(const UiBox& parent) {
    // Must come before placedReference_ changes, since a moved transform is measured from the old
    // reference.
    anchoredPosition = currentAnchoredPosition();
    placedReference_ = referenceIn(parent);
    placedAt_ = placedReference_ + anchoredPosition;
    placed_ = true;
    float z = transform().localPosition().z;
    transform().setLocalPosition({placedAt_, z});
}

UiBox UiRect::rect() const { return rectIn(parentFrameOf(entity()).rect); }

Vec2 UiRect::localPlacement() const { return placementIn(parentFrameOf(entity()).rect); }

Affine2 UiRect::toScreen() const { return frameOf(entity()).toScreen; }

Affine2 UiRect::parentToScreen() const { return parentFrameOf(entity()).toScreen; }

}  // namespace carom

#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_box.h"

namespace carom {

// A widget's rectangle, laid out in its parent's rectangle as a mobile engine does: the anchors
// (fractions of the parent) stretch it, the size delta adds to the anchored size, and the
// anchored position puts its pivot relative to the anchor point. Rotation and scale come from
// the transform; the transform's local position mirrors the layout (written by the layout pass),
// and a change made to it directly (a tween) moves the widget, as if the anchored position had
// changed by as much. The local z is ignored.
class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Sets the anchored position and moves the transform there at once.
    void setAnchoredPosition(Vec2 position);
    // The anchored position in effect, counting a move made through the transform.
    Vec2 currentAnchoredPosition() const;

    // Laid out in its parent as things stand now. rect() is in its own space (origin at the pivot).
    UiBox rect() const;
    Vec2 size() const { return rect().size(); }
    // Where the pivot sits in the parent's space.
    Vec2 localPlacement() const;
    // Its own space, and its parent's, to screen space (pixels, y upwards, origin bottom-left).
    Affine2 toScreen() const;
    Affine2 parentToScreen() const;
    // The bounding box of the rectangle on the screen (y upwards).
    UiBox screenBox() const { return rect().boundsThrough(toScreen()); }

    // The layout in a parent rectangle `parent` (in the parent's own space).
    UiBox rectIn(const UiBox& parent) const;
    Vec2 placementIn(const UiBox& parent) const;
    Affine2 localMatrixIn(const UiBox& parent) const;
    // Writes the laid-out placement into the transform. The layout pass calls it every tick; it
    // must not run while a frame is drawn.
    void place(const UiBox& parent);

private:
    Vec2 referenceIn(const UiBox& parent) const;

    bool placed_ = false;
    Vec2 placedAt_;
    Vec2 placedReference_;
};

}  // namespace carom

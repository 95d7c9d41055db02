#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_box.h"

namespace carom {

class UiRect;

// How content may move past the edges of the viewport.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Content larger than its viewport, moved by dragging (with inertia after a flick) and by the
// mouse wheel, and cut to the viewport when drawn. The content is a child of the viewport; the
// viewport is the scroll view's own rectangle when none is set. Elastic content can be pulled
// past the edges and springs back; clamped content stops at them.
//
// The normalized position is 0 with the content's bottom-left corner at the viewport's and 1 with
// its top-right corner at the viewport's, per axis; along an axis where the content is no larger
// than the viewport it reads 0 or 1 and cannot be set.
class ScrollView : public Component, public DragHandler {
public:
    EntityHandle content;
    EntityHandle viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    // About how many seconds elastic content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of its speed a flick keeps after one second.
    float decelerationRate = 0.135f;
    // Canvas units per notch of the mouse wheel.
    float scrollSensitivity = 60;

    // Runs whenever the content moves, with the new normalized position.
    Callback<Vec2> onValueChanged;

    UiRect* contentRect() const;
    UiRect* viewportRect() const;
    const Entity* viewportEntity() const;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    // Moves the content's anchored position along the axes that scroll.
    void setContentPosition(Vec2 anchored);
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // Every tick: springs elastic content back, carries a flick on, and measures drag speed.
    // It uses the unscaled tick, so a paused game still scrolls.
    void onUpdate() override;
    void onDisable() override;

    void beginDrag(Vec2 point) override;
    void drag(Vec2 point) override;
    void endDrag(Vec2 point) override;
    void scroll(Vec2 notches) override;

private:
    struct Bounds {
        UiBox view;
        UiBox content;
    };
    // The viewport's rectangle and the content's, in the viewport's space (content smaller than the
    // viewport counts as the viewport's size, around its pivot).
    std::optional<Bounds> bounds() const;
    // How far the content, moved by `delta`, must move back to fill the viewport (0 unrestricted).
    Vec2 offsetFor(const Bounds& b, Vec2 delta) const;
    bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void moveContent(Vec2 anchored);
    std::optional<Vec2> pointerInViewport(Vec2 screenPoint) const;

    Vec2 velocity_;
    Vec2 previous_;
    Vec2 dragStartContent_;
    Vec2 dragStartPointer_;
    bool dragging_ = false;
};

}  // namespace carom

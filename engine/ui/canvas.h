#pragma once

#include "engine/core/math.h"
#include "engine/render/screen_overlay.h"
#include "engine/ui/ui_box.h"

namespace carom {

// The root of a user interface in screen space. A root canvas (one with no canvas above it)
// covers the screen, scaled by the CanvasScaler on its entity (1 screen pixel per unit without
// one), and draws its widgets over the world. Canvases stack by sorting order, then hierarchy
// order. A canvas inside another is drawn as part of it, unless it overrides the sorting and
// stacks by its own order (an overlay control that must stand above a popup). A disabled canvas
// shows and hits nothing below it.
class Canvas : public ScreenOverlay {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    // Makes sure the scene routes the pointer to the interface, and signs in for its layout.
    void onCreated() override;
    void onRemoved() override;

    bool isRoot() const;
    bool sortsItself() const { return isRoot() || overrideSorting; }
    // Screen pixels per canvas unit, from the screen's size now.
    float scaleFactor() const;
    // A root canvas's rectangle in its own units, centred on its origin.
    UiBox rect() const;
    // A root canvas's units to screen space (pixels, y upwards, origin bottom-left).
    Affine2 screenMatrix() const;
    // Writes a root canvas's placement into its transform (the layout pass, every tick).
    void place();

    int overlayOrder() const override { return sortingOrder; }
    void drawOverlay(DrawContext& context) const override;
};

}  // namespace carom

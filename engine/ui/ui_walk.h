#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_box.h"

namespace carom {

class Canvas;
class Entity;
class Graphic;
class Scene;

// One graphic as its canvas shows it, with what it inherits from the entities above it.
struct UiElement {
    const Graphic* graphic = nullptr;
    // Its own space to the screen (pixels, y upwards), and its rectangle in that space.
    Affine2 toScreen;
    UiBox rect;
    // Screen to screen: the pressed look of the buttons above it (drawing only).
    Affine2 pressLook;
    // Colours are multiplied by it: canvas-group alpha and button looks.
    Color tint;
    // The screen region it is cut to (scroll view viewports), if any.
    std::optional<UiBox> clip;
    // Whether a pointer on its rectangle hits it.
    bool hittable = false;
};

// The graphics a canvas shows, back to front. It stops at canvases inside that stack themselves;
// it is empty for a canvas that does not stack itself, or that is hidden.
std::vector<UiElement> walkCanvas(const Canvas& canvas);
// The canvases of the scene that stack themselves and are shown, bottom first: by sorting order,
// then hierarchy order (the order overlays are drawn in).
std::vector<const Canvas*> canvasesInOrder(const Scene& scene);
// Whether the canvas groups above `e` (and on it) let its widgets be used.
bool groupsAllowInteraction(const Entity& e);

}  // namespace carom

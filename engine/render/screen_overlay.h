#pragma once

#include "engine/render/renderer.h"

namespace carom {

class DrawList;
class Scene;
class SpriteLibrary;

// Base of what is drawn over the world in screen space (the user interface's canvases).
// Overlays draw after every world renderer, by overlay order (lowest first), then in hierarchy
// order (depth first, children in order).
class ScreenOverlay : public Component {
public:
    virtual int overlayOrder() const = 0;
    // Runs while a frame is drawn, once per frame the overlay is active and enabled;
    // context.worldToPixels maps screen points (pixels, y downwards) to the picture's pixels.
    // It must not change the scene.
    virtual void drawOverlay(DrawContext& context) const = 0;
};

// Adds every active overlay of the scene to `list`, over what it already holds, for a picture of
// width × height pixels.
void drawScreenOverlays(const Scene& scene, int width, int height, SpriteLibrary& sprites, DrawList& list);

}  // namespace carom

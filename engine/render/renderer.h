#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace carom {

class DrawList;
class SpriteLibrary;

// What a renderer draws into: the frame's list, the map from world points to its pixels, and
// the sprites to look shapes up in.
struct DrawContext {
    DrawList& list;
    Affine2 worldToPixels;
    SpriteLibrary& sprites;
    // Pixels per world unit along the picture's height.
    float pixelsPerUnit() const;
};

// Base of everything drawn in the world. Frames draw renderers by sorting order, then in the
// order they were created.
class Renderer : public Component {
public:
    int sortingOrder = 0;

    // Runs while a frame is drawn, once per frame the renderer is seen; it must not change the
    // scene (no entities made or removed, no fields of other components set).
    virtual void draw(DrawContext& context) const = 0;
};

}  // namespace carom

#pragma once

#include "engine/assets/refs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace carom {

// A picture in a widget's rectangle: a sprite (shapes from data, stretched into the rectangle or
// fitted to keep their proportions, every colour multiplied by `color`), or without one a plain
// rectangle of `color`, with rounded corners, an outline and a darker bottom edge if asked (the
// look of a pressable button). A fill method shows only part of it: a bar or a clock hand sweep.
class Image : public Graphic {
public:
    SpriteRef sprite;
    bool preserveAspect = false;
    // The plain rectangle's corner radius, outline and bottom edge, in canvas units.
    float cornerRadius = 0;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    float bottomEdge = 0;
    Color edgeColor{0, 0, 0, 0.25f};

    ImageFill fillMethod = ImageFill::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // 0 shows nothing, 1 all of it.
    float fillAmount = 1;

    void drawGraphic(const UiDrawContext& context) const override;

private:
    void drawSprite(const UiDrawContext& context, Mesh& mesh) const;
    void drawPlain(const UiDrawContext& context, Mesh& mesh) const;
};

}  // namespace carom

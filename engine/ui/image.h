#pragma once

#include <array>
#include <optional>

#include "engine/assets/refs.h"
#include "engine/render/mesh.h"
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
    // How many times its triangles have been worked out. They are kept between frames and worked
    // out again only when something they depend on changes.
    int meshBuilds() const { return meshBuilds_; }

private:
    // Everything the triangles depend on: the fields above, and where and how it is drawn.
    struct MeshInputs {
        std::array<float, 6> toPixels;
        UiBox rect;
        Color tint;
        const SpriteLibrary* sprites;
        SpriteRef sprite;
        Color color;
        bool preserveAspect;
        float cornerRadius;
        Color outlineColor;
        float outlineWidth;
        float bottomEdge;
        Color edgeColor;
        ImageFill fillMethod;
        int fillOrigin;
        bool fillClockwise;
        float fillAmount;
        bool operator==(const MeshInputs&) const = default;
    };
    MeshInputs inputsOf(const UiDrawContext& context) const;
    void buildMesh(const UiDrawContext& context, Mesh& out) const;
    void drawSprite(const UiDrawContext& context, Mesh& mesh) const;
    void drawPlain(const UiDrawContext& context, Mesh& mesh) const;

    mutable std::optional<MeshInputs> builtFor_;
    mutable Mesh built_;
    mutable int meshBuilds_ = 0;
};

}  // namespace carom

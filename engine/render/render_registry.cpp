/*
 * Binds text names to the members of the world's drawing components, one chain of calls per
 * component type. Plain values go straight to a member pointer, enums go through a table of
 * accepted words, and a sprite's shapes go through a conversion from JSON. The names are part of
 * the data format, so renaming one here changes what data must say.
 */
#include "engine/render/render_registry.h"

#include <nlohmann/json.hpp>

#include "engine/assets/registry.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_json.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace carom {

void registerRenderComponents(ComponentRegistry& registry) {
    // The clear word decides which colours drawScene reads: "sky" uses skyTop and skyBottom,
    // "solid" uses backgroundColor. The bars beside the shown area take backgroundColor either
    // way.
    registry.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .enumField("clear", &Camera::clear, {{"sky", CameraClear::Sky}, {"solid", CameraClear::Solid}})
        .field("backgroundColor", &Camera::backgroundColor)
        .field("skyTop", &Camera::skyTop)
        .field("skyBottom", &Camera::skyBottom);
    // The shapes setter replaces the whole list with what readShapes returns; it does not append.
    // sortingOrder is declared in Renderer, so its value type is spelled out as int.
    registry.add<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .property<nlohmann::json>(
            "shapes", [](SpriteRenderer& r, const nlohmann::json& v) { r.shapes = readShapes(v); })
        .field("color", &SpriteRenderer::color)
        .field<int>("sortingOrder", &SpriteRenderer::sortingOrder);
    registry.add<LineRenderer>("LineRenderer")
        .field("positions", &LineRenderer::positions)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color)
        .field<int>("sortingOrder", &LineRenderer::sortingOrder);
    registry.add<TextRenderer>("TextRenderer")
        .field("text", &TextRenderer::text)
        .enumField("font", &TextRenderer::font, {{"sans", TextFont::Sans}, {"bold", TextFont::Bold}})
        .enumField("align", &TextRenderer::align,
                   {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}})
        .field("fontSize", &TextRenderer::fontSize)
        .field("color", &TextRenderer::color)
        .field("outlineWidth", &TextRenderer::outlineWidth)
        .field("outlineColor", &TextRenderer::outlineColor)
        .field<int>("sortingOrder", &TextRenderer::sortingOrder);
}

}  // namespace carom

#include "engine/render/text_renderer.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"

namespace carom {

void TextRenderer::draw(DrawContext& context) const {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    Affine2 m = context.worldToPixels * transform().worldMatrix();
    // The text's up axis on the screen sets its turn and size; the sign of the map says whether
    // it is mirrored (the world-to-pixels map alone flips y, so an unmirrored map is negative).
    Vec2 up{m.c, m.d};
    float scale = up.length();
    if (scale <= 0) return;
    TextItem item;
    item.text = text;
    item.font = font;
    item.align = align;
    item.pixelSize = fontSize * scale;
    item.outlinePixels = outlineWidth * scale;
    item.color = color;
    item.outlineColor = outlineColor;
    item.anchor = m.apply({0, 0});
    item.clockwiseDegrees = std::atan2(up.x, -up.y) * kRadToDeg;
    item.mirrored = m.determinant() > 0;
    context.list.addText(std::move(item));
}

}  // namespace carom

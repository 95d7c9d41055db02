#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace carom {
namespace {

// DejaVu's line height (ascent plus descent) per unit of font size.
constexpr float kLineHeight = 1.164f;

// Split at each "\n"; a final "\n" starts no line. (A string stream would cost more than the
// rest of the text's drawing, every frame.)
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

void Text::drawGraphic(const UiDrawContext& context) const {
    if (text.empty() || fontSize <= 0) return;
    const Affine2& m = context.toPixels;
    // The text's up axis on the picture gives its size and turn; a positive determinant means
    // the map is mirrored (the flip to picture rows alone makes it negative).
    Vec2 up{m.c, m.d};
    float scale = up.length();
    if (scale <= 0) return;
    Color tint = tinted(color, context.tint);
    if (tint.a <= 0) return;
    std::vector<std::string> rows = lines(text);
    const UiBox& r = context.rect;
    float line = fontSize * kLineHeight * lineSpacing;
    float block = line * static_cast<float>(rows.size());
    float top = verticalAlign == VerticalAlign::Top      ? r.max.y
                : verticalAlign == VerticalAlign::Bottom ? r.min.y + block
                                                         : r.center().y + block / 2;
    float x = align == TextAlign::Left ? r.min.x : align == TextAlign::Right ? r.max.x : r.center().x;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].empty()) continue;
        TextItem item;
        item.text = rows[i];
        item.font = font;
        item.align = align;
        item.pixelSize = fontSize * scale;
        item.outlinePixels = outlineWidth * scale;
        item.color = tint;
        item.outlineColor = outlineColor;
        item.anchor = m.apply({x, top - line * (static_cast<float>(i) + 0.5f)});
        item.clockwiseDegrees = std::atan2(up.x, -up.y) * kRadToDeg;
        item.mirrored = m.determinant() > 0;
        context.list.addText(std::move(item));
    }
}

}  // namespace carom

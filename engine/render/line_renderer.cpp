/*
 * Keeps a list of world points and, when drawn, maps them to pixels and appends them as a polyline
 * to the draw list's mesh.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/polyline_mesh.h"

namespace carom {

void LineRenderer::setPositionCount(int count) {
    positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::setPosition(int index, Vec3 point) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = point;
}

void LineRenderer::draw(DrawContext& context) const {
    if (color.a <= 0 || positions.size() < 2) return;
    std::vector<Vec2> pixels;
    for (Vec3 p : positions) pixels.push_back(context.worldToPixels.apply(p.xy()));
    // The width is in world units: 0.05 at 100 pixels per unit gives 5 pixels.
    appendPolyline(context.list.mesh(), pixels, width * context.pixelsPerUnit(), color);
}

}  // namespace carom

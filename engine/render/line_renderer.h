#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace carom {

// A polyline through world points (the entity's placement does not move it), `width` world
// units wide, in one colour.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    float width = 0.05f;
    Color color{1, 1, 1, 1};

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Resizes the list: new points are the origin; 0 hides the line.
    void setPositionCount(int count);
    // Sets point `index`; an index outside the list is ignored.
    void setPosition(int index, Vec3 point);

    void draw(DrawContext& context) const override;
};

}  // namespace carom

#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace carom {

// Lays out a gallery scene: the children of its entity, in order, one to a cell (two for the wide
// ones, which never straddle a row's end), left to right and then down, each on a ledge of its own
// with its name in small letters below. A child's own position is kept as its offset from the
// middle of its ledge's top, so adding an exhibit is one entry in the scene.
class DemoGallery : public Component {
public:
    int columns = 4;
    // The middle of the first ledge's top, and the step to the next column and to the next row.
    Vec2 origin;
    Vec2 cell{2, 2};
    // 0: no ledge (a cell on the ground).
    float ledgeWidth = 1.6f;
    float labelSize = 0.24f;
    // The names of the exhibits that move or reach far and take two cells.
    std::vector<std::string> wide;

    // Runs before the exhibits' own created hooks, so their bodies start where they are shown.
    void onCreated() override;

private:
    void addLedge(Vec2 top, float width);
    void addLabel(Vec2 top, const std::string& text);
};

}  // namespace carom

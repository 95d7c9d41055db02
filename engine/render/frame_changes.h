#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/pixel_area.h"

namespace carom {

// One thing a frame draws, as far as telling two frames apart goes: a key made from everything
// that decides its pixels (its triangles or text, its placement, colours and cut), and the area
// of the picture it can touch.
struct DrawnPiece {
    std::uint64_t key = 0;
    PixelArea area;
    constexpr bool operator==(const DrawnPiece&) const = default;
};

// The areas of a width × height picture to draw again so that a picture showing `before` comes
// to show `after` (both in drawing order). Pieces found in both, in the same order, draw the same
// pixels either way; every other piece's area, old or new, is redrawn. Close areas are joined
// into a few; when they would cover most of the picture the answer is the whole picture. Empty
// when nothing changed.
std::vector<PixelArea> changedAreas(const std::vector<DrawnPiece>& before,
                                    const std::vector<DrawnPiece>& after, int width, int height);

}  // namespace carom

#pragma once

#include <cstdint>

#include "engine/render/mesh.h"

namespace carom {

// Opaque 32-bit pixels, 0x··RRGGBB, rows `stride` pixels apart, and the rectangle of them that may
// be drawn on (x0, y0 included, x1, y1 not).
struct PixelCanvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Draws a mesh's triangles straight into the pixels, each blended over what is there, the colours
// blended across each triangle. Corners are placed to 1/256 of a pixel and pixels are sampled at
// their centres; two triangles that share an edge never both draw a pixel on it, so the ramps of
// smooth edges meet without seams. What lands in the drawable rectangle is what a draw of the
// whole picture puts there, so a picture can be redrawn a part at a time.
void rasterise(const Mesh& mesh, const PixelCanvas& canvas);

// Far-off corners are pulled in to this many pixels, so the rasteriser's sums stay well inside 64
// bits; whoever bounds corners must pull them in the same way.
inline constexpr float kFarthest = 1 << 20;

}  // namespace carom

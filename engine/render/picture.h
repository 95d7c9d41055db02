#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace carom {

// A frame as pixels, rows top to bottom, each pixel 0xAARRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    bool empty() const { return argb.empty(); }
    std::uint32_t pixel(int x, int y) const { return argb[static_cast<std::size_t>(y * width + x)]; }
    Color color(int x, int y) const;
};

// Writes the picture as a PNG file; false, with a log line naming the file, when it cannot.
bool savePng(const Picture& picture, const std::string& path);
// Reads a PNG file back; an empty picture, with a log line naming the file, when it cannot.
Picture loadPng(const std::string& path);

}  // namespace carom

#pragma once

#include <vector>

#include "engine/core/math.h"

namespace carom {

// Coloured triangles in the pixels of the picture being drawn.
struct Mesh {
    struct Vertex {
        Vec2 position;
        Color color;
    };
    std::vector<Vertex> vertices;
    // Three per triangle, into `vertices`.
    std::vector<int> indices;

    bool empty() const { return indices.empty(); }
    int add(Vec2 position, Color color) {
        vertices.push_back({position, color});
        return static_cast<int>(vertices.size()) - 1;
    }
    void triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

// Colour times tint, channel by channel (alpha included).
constexpr Color tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

}  // namespace carom

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/render/shape.h"

namespace carom {

// Reads a list of shapes as sprite files and inline renderer shapes write them:
//   [{"type": "roundedRect", "center": [0, 0], "size": [1, 1], "radius": 0.12, "rotation": 0,
//     "fill": "#C98A4B", "outline": "#7A4E24", "outlineWidth": 0.05}, ...]
// Types: "rect", "roundedRect" (radius default 0.1), "circle" (radius default 0.5), "capsule",
// "polygon" ("points": at least 3 [x, y] pairs). Throws FieldError naming the shape and the key.
std::vector<Shape> readShapes(const nlohmann::json& value);

// A sprite file: {"shapes": [...]}. Throws FieldError.
Sprite readSprite(const nlohmann::json& value);

}  // namespace carom

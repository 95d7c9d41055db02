#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/text_item.h"

namespace carom {

// What a frame draws, in order: runs of triangles and lines of text. Pure data, so drawing code
// can be checked without a screen.
class DrawList {
public:
    using Item = std::variant<Mesh, TextItem>;

    // The run of triangles the next shapes go to (a new one after a text).
    Mesh& mesh();
    void addText(TextItem text) { items_.emplace_back(std::move(text)); }
    const std::vector<Item>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::vector<Item> items_;
};

}  // namespace carom

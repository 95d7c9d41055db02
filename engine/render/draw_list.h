#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/text_item.h"

namespace carom {

// Cuts what the items after it draw to the rectangle from min to max (picture pixels), or, when
// off, lifts the cut.
struct ClipItem {
    bool on = false;
    Vec2 min;
    Vec2 max;
};

// What a frame draws, in order: runs of triangles, lines of text and changes of the cut. Pure
// data, so drawing code can be checked without a screen.
class DrawList {
public:
    using Item = std::variant<Mesh, TextItem, ClipItem>;

    // A new run of triangles, for one thing drawn: frames are told apart run by run.
    Mesh& mesh() { return std::get<Mesh>(items_.emplace_back(Mesh{})); }
    void addText(TextItem text) { items_.emplace_back(std::move(text)); }
    // The items added after this are cut to a rectangle of the picture / are not cut.
    void clip(Vec2 min, Vec2 max) { items_.emplace_back(ClipItem{true, min, max}); }
    void unclip() { items_.emplace_back(ClipItem{}); }
    const std::vector<Item>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::vector<Item> items_;
};

}  // namespace carom

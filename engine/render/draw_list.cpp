/*
 * Appends an empty mesh unless the list already ends in one.
 */
#include "engine/render/draw_list.h"

namespace carom {

Mesh& DrawList::mesh() {
    if (items_.empty() || !std::holds_alternative<Mesh>(items_.back())) items_.emplace_back(Mesh{});
    return std::get<Mesh>(items_.back());
}

}  // namespace carom

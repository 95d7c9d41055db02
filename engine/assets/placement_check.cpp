/*
 * Checks each built entity's composed position and scale against the limits, walking nodes and
 * entities side by side by index. One flag per node marks both the entities that failed and those
 * below them, and the return value is read from the same flags.
 */
#include "engine/assets/placement_check.h"

#include <algorithm>
#include <optional>

#include "engine/assets/asset_root.h"
#include "engine/assets/json_text.h"
#include "engine/assets/number_range.h"
#include "engine/assets/template.h"
#include "engine/core/entity.h"

namespace carom {

namespace {

// What is out of range in an entity's place in the template's space, if anything.
std::optional<std::string> misplaced(const Transform& t) {
    // checkRange reports by throwing; turning that into text here lets the walk go on to the next
    // entity. An entity with both faults reports only its position.
    try {
        checkRange(t.position(), kCoordinate);
    } catch (const FieldError& e) {
        return std::string("position with its parents' placement: ") + e.what();
    }
    try {
        // Scales of 50 and 3 each pass alone, but nested they make 150, beyond kScaleLimit.
        checkRange(t.lossyScale(), kScale);
    } catch (const FieldError& e) {
        return std::string("scale with its parents' scales: ") + e.what();
    }
    return std::nullopt;
}

}  // namespace

bool checkPlacements(const Template& source, const std::vector<Entity*>& entities,
                     std::vector<std::string>& errors) {
    const std::vector<TemplateNode>& nodes = source.nodes();
    // Parents come first, so an entity below one already reported is skipped.
    std::vector<bool> reported(nodes.size(), false);
    for (std::size_t i = 0; i < nodes.size() && i < entities.size(); ++i) {
        const int parent = nodes[i].parent;
        if (parent >= 0 && reported[static_cast<std::size_t>(parent)]) {
            reported[i] = true;
        } else if (std::optional<std::string> why = misplaced(entities[i]->transform())) {
            errors.push_back(AssetRoot::fileName(source.path()) + ": entity " + quote(nodes[i].path) +
                             ": field \"transform\": " + *why);
            reported[i] = true;
        }
    }
    return std::find(reported.begin(), reported.end(), true) == reported.end();
}

}  // namespace carom

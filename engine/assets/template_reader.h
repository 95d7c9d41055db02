#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"

namespace carom {

class AssetRoot;
class ComponentRegistry;
class LayerTable;

// A template that another one contains, as the reader receives it.
struct NestedTemplate {
    std::shared_ptr<const Template> loaded;
    // Why there is none: "not found", "template cycle: A -> B -> A", "does not load".
    std::string problem;
    // That template's own errors, reported before the line of the template that contains it.
    std::vector<std::string> errors;
};

// The template file: one entity object, the root.
//   entity:   {"name", "tag", "layer" (0 to 31 or a layer name), "active", "transform", "components",
//   "children"}
//             "name" may be left out on the root only (the last segment of the path stands in).
//   transform: {"position": 2 or 3 numbers, "rotation": the angle about z or 2 or 3 angles (degrees),
//               "scale": 2 or 3 numbers (a missing z is 1)}, each within what the physics holds
//               (engine/assets/number_range.h); Assets checks the placements they compose into.
//   component: {"type": "<registered name>", "<field>": value, ..., "enabled": false (unless the type has
//               its own "enabled" field)}; fields are read in the order of their names.
//   instance: {"template": "<resource path>", "name", "active", "transform" (members given replace the
//              template root's), "overrides": {"<entity path in the instance>": {"<type>": {"<field>":
//              value}}}}
//             Overrides reach instances nested inside by the full path and target the first component of
//             that type. Entity references in values count from the root of the file they are written in.
// Turns the text of one template file into a Template: checks every key and field, expands the
// instances of other templates (got through `nested`) and applies their overrides. Builds nothing.
// A template holds at most a few thousand entities, nested ones included, and at most the limit
// of each component kind that has one (colliders).
class TemplateReader {
public:
    using NestedLoader = std::function<NestedTemplate(const std::string& path)>;

    TemplateReader(const AssetRoot& root, const ComponentRegistry& registry, const LayerTable& layers,
                   NestedLoader nested)
        : root_(root), registry_(registry), layers_(layers), nested_(std::move(nested)) {}

    // The template, or nullptr with one line per error added to `errors` (every error found, each
    // naming the file, the entity path and the field).
    std::shared_ptr<const Template> read(const std::string& path, const std::string& text,
                                         std::vector<std::string>& errors) const;

    const AssetRoot& root() const { return root_; }
    const ComponentRegistry& registry() const { return registry_; }
    const LayerTable& layers() const { return layers_; }
    NestedTemplate nested(const std::string& path) const { return nested_(path); }

private:
    const AssetRoot& root_;
    const ComponentRegistry& registry_;
    const LayerTable& layers_;
    NestedLoader nested_;
};

}  // namespace carom

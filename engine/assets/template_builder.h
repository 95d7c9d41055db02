#pragma once

#include <string>
#include <vector>

namespace carom {

class Component;
class Entity;
class Scene;
class Template;

// A template built into a scene, before any of its hooks has run.
struct BuiltTree {
    Entity* root = nullptr;
    // Every component of the tree in creation order (entities depth first, components in order).
    std::vector<Component*> components;
    // Every entity of the tree, in the template's order.
    std::vector<Entity*> entities;
};

// Creates the template's entities and components in `scene` (under `parent`, keeping the template's
// local placement, or its world placement when keepWorld) and sets every field, entity references
// included. Runs no hook. If a field cannot be set, adds one error line per failure, marks the new
// tree for removal (its components get no hooks) and returns an empty result.
BuiltTree buildTemplate(Scene& scene, const Template& source, Entity* parent, bool keepWorld,
                        std::vector<std::string>& errors);

}  // namespace carom

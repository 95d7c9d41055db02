#pragma once

#include <string>
#include <vector>

#include "engine/assets/registry.h"
#include "engine/core/math.h"

namespace carom {

// One field value of a template, read, checked and ready to set on a new component.
struct TemplateField {
    std::string name;
    FieldSetter set;
    // Where the entities of the file the value is written in start in the tree (its entity
    // references count from there).
    int refBase = 0;
    // That file, for errors raised while setting the value.
    std::string file;
};

struct TemplateComponent {
    const ComponentInfo* type = nullptr;
    bool enabled = true;
    std::vector<TemplateField> fields;
};

struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1, 1, 1};
    // The parent's index in the template, -1 for the root.
    int parent = -1;
    // The entity's path from the root, root name first ("Level_3/Player/Gun"), for errors.
    std::string path;
    std::vector<TemplateComponent> components;
};

// A loaded template: every instance inside it expanded and every override applied. Its entities
// are listed parents first, in the order they are created (depth first, children in order).
class Template {
public:
    Template(std::string path, std::vector<TemplateNode> nodes)
        : path_(std::move(path)), nodes_(std::move(nodes)) {}

    // The resource path it was loaded from ("Prefabs/Enemy").
    const std::string& path() const { return path_; }
    const std::vector<TemplateNode>& nodes() const { return nodes_; }
    const TemplateNode& root() const { return nodes_.front(); }

private:
    std::string path_;
    std::vector<TemplateNode> nodes_;
};

}  // namespace carom

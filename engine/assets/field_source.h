#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace carom {

class Entity;

// What reading a field value from a template may ask of the template being loaded.
// Each call throws FieldError when the value does not resolve.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    // Index in the new tree of the entity at `path`, a path of child names from the root of the
    // file the value is written in ("" or "." = that root).
    virtual int entityIndex(const std::string& path) const = 0;
    // `path` names an existing template, sound clip ("Audio/...") or sprite ("Sprites/...").
    virtual void checkTemplate(const std::string& path) const = 0;
    virtual void checkClip(const std::string& path) const = 0;
    virtual void checkSprite(const std::string& path) const = 0;
};

// The entities of a tree being built, in template order, seen from one template inside it:
// entity references read from that template are indices counted from `base`.
class EntityTable {
public:
    EntityTable(const std::vector<Entity*>& entities, int base) : entities_(entities), base_(base) {}
    // The handle of entity `index` of the template, or an empty handle for -1 (no entity).
    EntityHandle at(int index) const;

private:
    const std::vector<Entity*>& entities_;
    int base_;
};

}  // namespace carom

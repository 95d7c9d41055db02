#pragma once

#include <string>

namespace carom {

// Plain references to other resources, held by components as fields. Each is checked against
// the asset root when a template is loaded; an empty path means none.

// Another template by resource path ("Effect/effectBox").
struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

// A sound clip by resource path, under "Audio/" ("Audio/gunShot").
struct ClipRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const ClipRef&) const = default;
};

// A shape or sprite by resource path, under "Sprites/" ("Sprites/box").
struct SpriteRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace carom

#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/assets/asset_root.h"
#include "engine/render/shape.h"

namespace carom {

// The sprite files under the asset root ("Sprites/box" is Sprites/box.json), read on first use
// and kept. A missing or broken file is logged once, naming the file and what is wrong, and
// then draws nothing.
class SpriteLibrary {
public:
    explicit SpriteLibrary(AssetRoot root) : root_(std::move(root)) {}

    // The sprite at the resource path, or nullptr.
    const Sprite* find(const std::string& path);

private:
    AssetRoot root_;
    std::map<std::string, Sprite> loaded_;
    std::set<std::string> failed_;
};

}  // namespace carom

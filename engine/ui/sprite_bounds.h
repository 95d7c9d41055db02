#pragma once

#include <optional>

#include "engine/render/shape.h"
#include "engine/ui/ui_box.h"

namespace carom {

// The box around every shape of a sprite, in the sprite's units; nothing for a sprite with no
// shapes or no area.
std::optional<UiBox> spriteBounds(const Sprite& sprite);

}  // namespace carom

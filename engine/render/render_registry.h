#pragma once

namespace carom {

class ComponentRegistry;

// Adds Camera, SpriteRenderer, LineRenderer and TextRenderer to the registry.
void registerRenderComponents(ComponentRegistry& registry);

}  // namespace carom

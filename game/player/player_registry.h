#pragma once

namespace carom {

class ComponentRegistry;

// Registers the player's components (weapons and projectiles) with their editor fields.
void registerPlayerComponents(ComponentRegistry& registry);

}  // namespace carom

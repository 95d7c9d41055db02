#pragma once

namespace carom {

class ComponentRegistry;

// Registers the player's components (weapons, projectiles, the aiming hint, the drawing pens and
// the swipe trackers) with their editor fields.
void registerPlayerComponents(ComponentRegistry& registry);

}  // namespace carom

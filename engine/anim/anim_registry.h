#pragma once

namespace carom {

class ComponentRegistry;

// Adds the animation component types ("Animator") to the registry. Call once per registry.
void registerAnimComponents(ComponentRegistry& registry);

}  // namespace carom

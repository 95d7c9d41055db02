#pragma once

namespace carom {

class ComponentRegistry;

// Registers every component type the engine and the game offer, for the app and the tools.
void registerAllComponents(ComponentRegistry& registry);

}  // namespace carom

#pragma once

namespace carom {

class ComponentRegistry;

// Registers every component type the engine and the game offer, and the demo scenes' helpers, for
// the app and the tools (the asset validator loads the demo scenes too).
void registerAllComponents(ComponentRegistry& registry);

}  // namespace carom

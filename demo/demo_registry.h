#pragma once

namespace carom {

class ComponentRegistry;

// Registers the helpers that only the demo scenes under assets/Scenes use: a stand-in list source,
// a popup opened and closed from data, a house ad shown on load, and a scene standing in for a level.
void registerDemoComponents(ComponentRegistry& registry);

}  // namespace carom

#pragma once

namespace carom {

class ComponentRegistry;

// Adds the game-flow components (ScaleLevelPlay, GamePause) to the registry.
void registerFlowComponents(ComponentRegistry& registry);

}  // namespace carom

#pragma once

namespace carom {

class ComponentRegistry;

// The level-select screen's components and the stand-alone level button.
void registerLevelSelectComponents(ComponentRegistry& registry);

}  // namespace carom

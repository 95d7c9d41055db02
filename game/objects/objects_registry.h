#pragma once

namespace carom {

class ComponentRegistry;

// Registers the level objects and their effects (blasts, debris, marks) with their editor fields.
void registerObjectComponents(ComponentRegistry& registry);

}  // namespace carom

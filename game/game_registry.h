#pragma once

namespace carom {

class ComponentRegistry;

// Registers every component of the game that templates can name, with its editor fields.
void registerGameComponents(ComponentRegistry& registry);

}  // namespace carom

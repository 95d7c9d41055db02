#pragma once

namespace carom {

class ComponentRegistry;

// Registers the crates, their switches and the blow recorder with their editor fields.
void registerExplosives(ComponentRegistry& registry);

}  // namespace carom

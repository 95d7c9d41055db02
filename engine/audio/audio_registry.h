#pragma once

namespace carom {

class ComponentRegistry;

// Adds the audio component types ("AudioSource") to the registry. Call once per registry.
void registerAudioComponents(ComponentRegistry& registry);

}  // namespace carom

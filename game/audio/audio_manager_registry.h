#pragma once

namespace carom {

class ComponentRegistry;

// Adds the game's audio components (SoundManager, MusicManager, LevelSound) to the registry.
void registerAudioManagerComponents(ComponentRegistry& registry);

}  // namespace carom

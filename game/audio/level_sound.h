#pragma once

#include "engine/core/component.h"

namespace carom {

class AudioSource;

// A level's own win sound: the AudioSource on the same entity, played on request while the sound
// switch is on. Bound in a level's data (an animation or a control); no game code calls it.
class LevelSound : public Component {
public:
    // The source of this entity, taken on the first frame (none: PlayWinSound does nothing).
    AudioSource* audioSource = nullptr;

    // Takes the entity's AudioSource.
    void onStart() override;
    // Plays the source from its start if the sound switch is on; nothing before the first frame.
    void PlayWinSound();
};

}  // namespace carom

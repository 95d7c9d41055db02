#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"
#include "engine/core/handle.h"

namespace carom {

// The AudioSource of an entity the audio managers name by handle, or nullptr when the entity is
// gone or carries none (the managers then skip the sound).
inline AudioSource* sourceOf(const EntityHandle& handle) {
    Entity* e = handle.get();
    return e ? e->getComponent<AudioSource>() : nullptr;
}

}  // namespace carom

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/output_level.h"
#include "engine/audio/sound_layer.h"

namespace carom {

// A sound effect as data: layers played together, each from its own delay.
struct EffectDefinition {
    std::vector<SoundLayer> layers;
    OutputLevel level;
    std::uint32_t seed = 1;
};

// The mono clip of an effect; as long as its longest layer.
AudioClip renderEffect(const EffectDefinition& effect, std::string name);

}  // namespace carom

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/effect_definition.h"
#include "engine/audio/music_definition.h"

namespace carom {

// Readers of the sound definitions under assets/Audio. Each throws FieldError whose text starts
// with the full name of the faulty field ("layers[0].wave: unknown waveform \"sqare\" ...").
//
// An effect:  {"type": "effect", "layers": [{"wave": "noise", "envelope": {...}, ...}, ...],
//              "volume" or "normalize", "seed"}
// A tune:     {"type": "music", "tempo": 100, "bars": 8, "loop": true,
//              "tracks": [{"instrument": "bass", "pattern": ["C2 . C3 .", ...], ...}, ...]}
EffectDefinition readEffectDefinition(const nlohmann::json& definition);
MusicDefinition readMusicDefinition(const nlohmann::json& definition);

// Reads a definition of either kind and synthesises its clip.
AudioClip synthesizeClip(const nlohmann::json& definition, std::string name);

}  // namespace carom

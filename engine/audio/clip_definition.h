#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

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

// A definition of either kind, read and checked but not yet made into sound.
using ClipDefinition = std::variant<EffectDefinition, MusicDefinition>;
ClipDefinition readClipDefinition(const nlohmann::json& definition);
// A tune takes a hundred times longer to make than an effect, long enough to matter at start.
inline bool isTune(const ClipDefinition& definition) {
    return std::holds_alternative<MusicDefinition>(definition);
}
AudioClip renderClip(const ClipDefinition& definition, std::string name);

// Reads a definition of either kind and synthesises its clip.
AudioClip synthesizeClip(const nlohmann::json& definition, std::string name);

}  // namespace carom

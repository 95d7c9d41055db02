#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_layer.h"
#include "engine/audio/waveform.h"

namespace carom {

// The voices the music is played with: three pitched ones for bass, lead and pad, two softer ones
// for calm tunes, and a drum kit.
enum class Instrument { Bass, Lead, Pad, Pluck, Bell, Kick, Snare, Hat, OpenHat };

// "bass", "lead", "pad", "pluck", "bell", "kick", "snare", "hat", "openHat"; nothing otherwise.
std::optional<Instrument> instrumentNamed(const std::string& name);
// The names in the order above, for error messages.
const std::vector<std::string>& instrumentNames();
bool isDrum(Instrument instrument);

// What a track may change in a pitched instrument's sound.
struct Timbre {
    std::optional<Waveform> wave;  // the main oscillator
    float cutoff = 0;              // low-pass in Hz; 0 = the instrument's own
};

// The layers of one note: `hz` (ignored by drums) held for `seconds`, at `velocity` in (0, 1].
std::vector<SoundLayer> noteLayers(Instrument instrument, float hz, float seconds, float velocity,
                                   const Timbre& timbre);

}  // namespace carom

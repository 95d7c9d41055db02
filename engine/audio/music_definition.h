#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/instrument.h"
#include "engine/audio/note_pattern.h"
#include "engine/audio/output_level.h"

namespace carom {

// One instrument's part: a pattern repeated over the whole tune.
struct MusicTrack {
    Instrument instrument = Instrument::Lead;
    Timbre timbre;
    float volume = 1;
    float pan = 0;  // -1 left .. 1 right
    NotePattern pattern;
};

// A tune as data: a tempo, a length in bars, and tracks of note patterns.
struct MusicDefinition {
    float tempo = 100;  // beats a minute
    int stepsPerBeat = 4;
    int beatsPerBar = 4;
    int bars = 8;
    // A loop wraps the tails of its last notes round to its start, so it repeats without a seam.
    bool loop = true;
    OutputLevel level;
    std::uint32_t seed = 1;
    std::vector<MusicTrack> tracks;

    int steps() const { return stepsPerBeat * beatsPerBar * bars; }
    double stepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
};

// The stereo clip of a tune: exactly its bars long when it loops, with the last notes' tails
// added otherwise.
AudioClip renderMusic(const MusicDefinition& music, std::string name);

}  // namespace carom

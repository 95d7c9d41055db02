#pragma once

#include "engine/audio/audio_clip.h"

namespace carom {

// What a clip sounds like, measured: the checks and the tuning of the sound set read these in place
// of listening. Stereo clips are measured on the louder channel sample by sample.
struct ClipStats {
    float peak = 0;      // largest absolute sample
    float rms = 0;       // over the whole clip
    float loudRms = 0;   // over the loudest 100 ms
    float attack = 0;    // seconds until the sound first reaches half its peak
    float length = 0;    // seconds
    float centroid = 0;  // spectral centroid in Hz: where the weight of the spectrum lies
    float lowShare = 0;  // share of the spectrum's energy below 250 Hz
};

ClipStats measureClip(const AudioClip& clip);

// Decibels of a linear level relative to full scale (-120 for silence).
float levelDb(float linear);

}  // namespace carom

/*
 * Renders a tune into one interleaved stereo clip. Each pattern event becomes a mono voice made of
 * its notes' layers, which mixInto adds at each repeat with the track's pan and volume; the output
 * level comes last, over the finished mix. In a looping tune a tail past the end wraps to the
 * start, otherwise the clip grows to hold it.
 */
#include "engine/audio/music_definition.h"

#include <cmath>

#include "engine/audio/sound_layer.h"
#include "engine/core/math.h"

namespace carom {

namespace {

struct Pan {
    float left, right;
};

// Constant power: a centred part is as loud as one panned hard to a side.
Pan panGains(float pan) {
    // Maps -1..1 to a quarter turn, so the squares of the two gains add up to 1; in the centre
    // both are about 0.707.
    const float angle = (std::fmax(-1.0f, std::fmin(1.0f, pan)) + 1.0f) * kPi / 4.0f;
    return {std::cos(angle), std::sin(angle)};
}

void mixInto(std::vector<float>& out, const std::vector<float>& voice, std::size_t start, Pan gains,
             bool loop) {
    const std::size_t frames = out.size() / 2;
    if (!loop && start + voice.size() > frames) out.resize((start + voice.size()) * 2, 0.0f);
    const std::size_t total = out.size() / 2;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        // Wraps only when looping, as the resize has made room otherwise: in a loop of 1000
        // frames, frame 1005 lands on 5.
        std::size_t f = (start + i) % total;
        out[2 * f] += voice[i] * gains.left;
        out[2 * f + 1] += voice[i] * gains.right;
    }
}

}  // namespace

AudioClip renderMusic(const MusicDefinition& music, std::string name) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.channels = 2;
    const double framesPerStep = music.stepSeconds() * clip.rate;
    const auto frames = static_cast<std::size_t>(std::lround(music.steps() * framesPerStep));
    clip.samples.assign(frames * 2, 0.0f);
    // Also keeps mixInto from taking a remainder by zero.
    if (frames == 0) return clip;

    std::vector<float> voice;
    std::uint32_t serial = 0;
    for (const MusicTrack& track : music.tracks) {
        const Pan gains = panGains(track.pan);
        const Pan scaled{gains.left * track.volume, gains.right * track.volume};
        // Whole repeats only: a 16-step pattern in a 64-step tune is laid down 4 times.
        const int repeats = track.pattern.steps > 0 ? music.steps() / track.pattern.steps : 0;
        // Each note of the pattern is rendered once and laid down at every repeat of the pattern.
        for (const PatternEvent& e : track.pattern.events) {
            const auto seconds = static_cast<float>(e.steps * music.stepSeconds());
            voice.clear();
            // A drum hit has no notes and plays once, at no particular pitch.
            std::vector<int> notes = e.notes.empty() ? std::vector<int>{0} : e.notes;
            for (int note : notes)
                for (const SoundLayer& layer :
                     noteLayers(track.instrument, noteHz(note), seconds, e.velocity, track.timbre))
                    renderLayer(layer, voice, music.seed + 104729u * ++serial);
            for (int r = 0; r < repeats; ++r) {
                const int step = r * track.pattern.steps + e.step;
                // Rounded from the step count each time, so rounding errors do not add up along
                // the tune.
                mixInto(clip.samples, voice, static_cast<std::size_t>(std::lround(step * framesPerStep)),
                        scaled, music.loop);
            }
        }
    }
    music.level.apply(clip.samples);
    return clip;
}

}  // namespace carom

/*
 * Synthesises one layer and mixes it into a shared buffer. Each sample runs from the oscillator
 * through noise mix, high-pass, low-pass and saturation, then is scaled by envelope and volume and
 * added. The oscillator and filters carry state from sample to sample, so samples must be made in
 * order.
 */
#include "engine/audio/sound_layer.h"

#include <cmath>

#include "engine/audio/biquad.h"
#include "engine/core/math.h"

namespace carom {

namespace {

// Pitch and filter cutoff move in steps this many samples apart: smooth to the ear, and far
// cheaper than working them out for every sample.
constexpr std::size_t kControlStep = 32;

// Moves by equal ratios, as pitch is heard: 400 to 100 at x = 0.5 gives 200. Past x = 1 it holds
// the end value.
float glide(float from, float to, float x) {
    if (to <= 0 || from <= 0) return from;
    return from * std::pow(to / from, std::fmin(x, 1.0f));
}

}  // namespace

void renderLayer(const SoundLayer& layer, std::vector<float>& out, std::uint32_t seed, int rate) {
    const float fr = static_cast<float>(rate);
    const auto start = static_cast<std::size_t>(std::lround(layer.delay * fr));
    const auto count = static_cast<std::size_t>(std::lround(layer.envelope.length() * fr));
    // Only ever grows, so a shorter layer keeps the tail of a longer one already mixed in.
    if (out.size() < start + count) out.resize(start + count, 0.0f);

    Oscillator osc(layer.wave, layer.duty, seed);
    Noise noise(seed * 2654435761u + 1u);
    Biquad low(Biquad::Kind::LowPass), high(Biquad::Kind::HighPass);
    if (layer.highPass > 0) high.setCutoff(layer.highPass, fr);
    const float length = layer.envelope.length();
    const float slideTime = layer.slideTime > 0 ? layer.slideTime : length;
    // Dividing by tanh(drive) brings an input of 1 back out at 1.
    const float driveNorm = layer.drive > 0 ? std::tanh(layer.drive) : 1.0f;

    float hz = layer.frequency;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / fr;
        // Sample 0 is a control step, so the low-pass has its cutoff before it processes anything.
        if (i % kControlStep == 0) {
            if (layer.lowPass > 0)
                low.setCutoff(glide(layer.lowPass, layer.lowPassTo, length > 0 ? t / length : 1.0f), fr);
            hz = glide(layer.frequency, layer.slideTo, t / slideTime);
            if (layer.vibratoDepth > 0)
                hz *= std::exp2(layer.vibratoDepth / 1200.0f * std::sin(2.0f * kPi * layer.vibratoRate * t));
        }
        float s = osc.next(hz, fr);
        if (layer.noise > 0) s = s * (1.0f - layer.noise) + noise.next() * layer.noise;
        if (layer.highPass > 0) s = high.process(s);
        if (layer.lowPass > 0) s = low.process(s);
        if (layer.drive > 0) s = std::tanh(s * layer.drive) / driveNorm;
        out[start + i] += s * layer.envelope.level(t) * layer.volume;
    }
}

}  // namespace carom

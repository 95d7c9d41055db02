/*
 * Measures a clip by folding it to one channel, then taking time figures (peak, RMS, loudest
 * window, attack) from the samples and frequency figures from a summed power spectrum. Order
 * matters in measureClip: the attack search needs the final peak, and an empty clip returns before
 * anything is divided by its length.
 */
#include "engine/audio/clip_stats.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/core/math.h"

namespace carom {

namespace {

// Must stay a power of two for fft. At a rate of 44100 Hz one bin would be about 21.5 Hz wide.
constexpr std::size_t kFftSize = 2048;

// One sample per frame: the channel with the larger magnitude.
std::vector<float> loudestChannel(const AudioClip& clip) {
    std::vector<float> mono(clip.frames());
    const auto channels = static_cast<std::size_t>(clip.channels);
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float pick = 0;
        for (std::size_t c = 0; c < channels; ++c) {
            float s = clip.samples[f * channels + c];
            // The signed sample is kept, not its magnitude, because spectrum needs the real
            // waveform. On a tie the earlier channel wins.
            if (std::fabs(s) > std::fabs(pick)) pick = s;
        }
        mono[f] = pick;
    }
    return mono;
}

// In-place iterative radix-2 transform; the size is a power of two.
void fft(std::vector<std::complex<float>>& a) {
    const std::size_t n = a.size();
    // Bit-reversal reordering: j counts upwards with its bits mirrored, and i < j swaps each pair
    // only once. For n = 8, 1 swaps with 4 and 3 with 6.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const float angle = -2.0f * kPi / static_cast<float>(len);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<float> w(1.0f, 0.0f);
            for (std::size_t k = 0; k < len / 2; ++k) {
                std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Magnitude spectrum summed over Hann-windowed frames, each weighted by its own energy.
std::vector<double> spectrum(const std::vector<float>& mono) {
    std::vector<double> sum(kFftSize / 2, 0.0);
    std::vector<std::complex<float>> frame(kFftSize);
    // Frames overlap by half (starting at 0, 1024, 2048 and so on), and those running past the end
    // are padded with zeros.
    for (std::size_t start = 0; start < mono.size(); start += kFftSize / 2) {
        for (std::size_t i = 0; i < kFftSize; ++i) {
            float w =
                0.5f - 0.5f * std::cos(2.0f * kPi * static_cast<float>(i) / static_cast<float>(kFftSize));
            float s = start + i < mono.size() ? mono[start + i] : 0.0f;
            frame[i] = {s * w, 0.0f};
        }
        fft(frame);
        // std::norm is the squared magnitude, so the sums are power; measureClip takes the root
        // for the centroid.
        for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += std::norm(frame[k]);
    }
    return sum;
}

}  // namespace

// The floor meets the curve: 1e-6 is exactly -120 dB, and zero never reaches the logarithm.
float levelDb(float linear) { return linear > 1e-6f ? 20.0f * std::log10(linear) : -120.0f; }

ClipStats measureClip(const AudioClip& clip) {
    ClipStats stats;
    stats.length = clip.length();
    std::vector<float> mono = loudestChannel(clip);
    if (mono.empty()) return stats;

    double energy = 0;
    for (float s : mono) {
        stats.peak = std::max(stats.peak, std::fabs(s));
        energy += static_cast<double>(s) * s;
    }
    stats.rms = static_cast<float>(std::sqrt(energy / static_cast<double>(mono.size())));

    // A tenth of a second of samples, cut to the clip's length so a shorter clip is averaged over
    // what it has.
    const std::size_t window = std::min(mono.size(), static_cast<std::size_t>(clip.rate / 10));
    double run = 0, best = 0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        run += static_cast<double>(mono[i]) * mono[i];
        // Dropping the sample that just left the window gives each window's energy in a single
        // pass.
        if (i >= window) run -= static_cast<double>(mono[i - window]) * mono[i - window];
        best = std::max(best, run);
    }
    stats.loudRms = static_cast<float>(std::sqrt(best / static_cast<double>(window)));

    // In a silent clip the peak is 0, so the first sample already matches and the attack is 0.
    for (std::size_t i = 0; i < mono.size(); ++i)
        if (std::fabs(mono[i]) >= 0.5f * stats.peak) {
            stats.attack = static_cast<float>(i) / static_cast<float>(clip.rate);
            break;
        }

    std::vector<double> power = spectrum(mono);
    double weighted = 0, magnitude = 0, total = 0, low = 0;
    const double binHz = static_cast<double>(clip.rate) / kFftSize;
    // Bin 0 is the constant offset, not a pitch, so it is left out of the centroid and the low
    // share.
    for (std::size_t k = 1; k < power.size(); ++k) {
        double hz = static_cast<double>(k) * binHz;
        weighted += hz * std::sqrt(power[k]);
        magnitude += std::sqrt(power[k]);
        total += power[k];
        if (hz < 250.0) low += power[k];
    }
    if (magnitude > 0) stats.centroid = static_cast<float>(weighted / magnitude);
    if (total > 0) stats.lowShare = static_cast<float>(low / total);
    return stats;
}

}  // namespace carom

/*
 * Collects CPU times in seconds and turns them into summary lines in milliseconds. Frames and
 * ticks are gathered in separate lists; report reads both without changing them, passing each
 * through timeLine to percentile. The frame rate comes from the times of the presents, not from
 * the CPU costs.
 */
#include "engine/platform/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace carom {
namespace {

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string counted(std::size_t count, const std::string& unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

// "tick time (CPU): median 1.00 ms, 99th percentile 1.49 ms over 3 ticks"
std::string timeLine(const std::string& what, const std::vector<double>& seconds, const std::string& unit) {
    return what + ": median " + fixed(percentile(seconds, 0.5) * 1000, 2) + " ms, 99th percentile " +
           fixed(percentile(seconds, 0.99) * 1000, 2) + " ms over " + counted(seconds.size(), unit);
}

}  // namespace

double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // The rank counts from 0: 4 samples at 0.5 give 1.5, halfway between the second and third.
    const double rank = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(samples.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // Keeps the upper neighbour in range when the rank is the last index, as with a single sample.
    const std::size_t above = std::min(below + 1, samples.size() - 1);
    return samples[below] + (samples[above] - samples[below]) * (rank - static_cast<double>(below));
}

void FrameStats::addFrame(double presentedAt, double cpuSeconds) {
    if (frames_.empty()) firstPresent_ = presentedAt;
    lastPresent_ = presentedAt;
    frames_.push_back(cpuSeconds);
}

void FrameStats::addTick(double cpuSeconds) { ticks_.push_back(cpuSeconds); }

double FrameStats::framesPerSecond() const {
    const double span = lastPresent_ - firstPresent_;
    // Presents bound one interval fewer than their number: 61 frames over 1 s are 60 a second.
    // With no frames the span is 0, so size() - 1 is not reached and cannot wrap.
    return span > 0 ? static_cast<double>(frames_.size() - 1) / span : 0;
}

std::vector<std::string> FrameStats::report() const {
    std::vector<std::string> lines;
    if (!frames_.empty()) {
        lines.push_back("frames presented: " + std::to_string(frames_.size()) + " in " +
                        fixed(lastPresent_ - firstPresent_, 2) + " s, " + fixed(framesPerSecond(), 1) +
                        " a second");
        lines.push_back(timeLine("frame time (CPU to draw and present)", frames_, "frame"));
    }
    lines.push_back(timeLine("tick time (CPU)", ticks_, "tick"));
    return lines;
}

}  // namespace carom

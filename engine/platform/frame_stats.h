#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace carom {

// The value below which `fraction` (0 to 1) of the samples lie, interpolated between the two
// nearest ranks; 0 for no samples. percentile(s, 0.5) is the median.
double percentile(std::vector<double> samples, double fraction);

// What a run cost, for `carom --stats`: every frame's CPU time to draw and present, every tick's
// to step the scene. Samples are kept whole (a few bytes a frame) so the median and the 99th
// percentile are exact; a run only collects them when asked.
class FrameStats {
public:
    // A frame presented at `presentedAt` (seconds on a steady clock) that cost `cpuSeconds`.
    void addFrame(double presentedAt, double cpuSeconds);
    void addTick(double cpuSeconds);

    std::size_t frames() const { return frames_.size(); }
    std::size_t ticks() const { return ticks_.size(); }
    // Frames presented per second, between the first present and the last.
    double framesPerSecond() const;

    // The lines printed at the end of a run: frames (when any were drawn), then ticks.
    std::vector<std::string> report() const;

private:
    std::vector<double> frames_, ticks_;
    double firstPresent_ = 0, lastPresent_ = 0;
};

}  // namespace carom

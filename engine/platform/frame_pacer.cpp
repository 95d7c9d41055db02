#include "engine/platform/frame_pacer.h"

#include <algorithm>

#include "engine/platform/frame_stats.h"

namespace carom {

FramePacer::FramePacer(double capSeconds, bool vsync, double refreshSeconds)
    : cap_(capSeconds), refresh_(refreshSeconds > 0 ? refreshSeconds : capSeconds), vsync_(vsync) {}

double FramePacer::afterPresent(double now) {
    if (vsync_) checkVsync(now);
    return vsync_ ? 0 : untilNextFrame(now);
}

void FramePacer::checkVsync(double now) {
    if (lastPresent_) intervals_.push_back(now - *lastPresent_);
    lastPresent_ = now;
    if (intervals_.size() > kChecked) intervals_.erase(intervals_.begin());
    if (intervals_.size() == kChecked && percentile(intervals_, 0.5) < kQuick * refresh_) vsync_ = false;
}

// Frames start on a fixed schedule, so a wait that wakes a little early or late is made up by the
// next one. A frame that ran more than a whole frame late starts the schedule again from now
// instead of rushing the missed frames out back to back.
double FramePacer::untilNextFrame(double now) {
    nextFrame_ = nextFrame_.value_or(now) + cap_;
    if (*nextFrame_ < now - cap_) nextFrame_ = now;
    return std::max(0.0, *nextFrame_ - now);
}

}  // namespace carom

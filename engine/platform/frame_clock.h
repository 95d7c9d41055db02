#pragma once

namespace carom {

// Turns real time into fixed ticks: as many as the time since the last frame asks for, at most
// kMaxCatchUp per frame, so a stall (a breakpoint, a dragged window) does not snowball into ever
// longer frames. Time beyond the cap is dropped.
class FrameClock {
public:
    static constexpr int kMaxCatchUp = 5;

    explicit FrameClock(double tickSeconds) : tick_(tickSeconds) {}
    // The ticks to run for `elapsedSeconds` of real time since the last call.
    int ticksFor(double elapsedSeconds);

private:
    double tick_;
    double owed_ = 0;
};

}  // namespace carom

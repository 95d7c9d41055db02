#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace carom {

// Paces a window's frames. With a vsync the present waits for the display and the pacer waits
// nothing; without one it waits to a cap of one frame each `capSeconds`, so an idle level does not
// spin a core. A vsync that a driver claims but does not do (OpenGL on a software rasteriser under
// a virtual display) shows as presents coming back much quicker than the display refreshes: once
// the median of the last kChecked intervals is under kQuick of the refresh period, the pacer stops
// trusting it and paces by the clock from then on.
class FramePacer {
public:
    static constexpr std::size_t kChecked = 20;
    static constexpr double kQuick = 0.75;

    // `refreshSeconds` is the display's period (the cap when the display does not say).
    FramePacer(double capSeconds, bool vsync, double refreshSeconds);

    // Call after each present with the time on a steady clock, in seconds. Returns how long to
    // wait before the next frame starts (0 to go on at once).
    double afterPresent(double now);
    bool vsync() const { return vsync_; }

private:
    void checkVsync(double now);
    double untilNextFrame(double now);

    double cap_, refresh_;
    bool vsync_;
    std::optional<double> lastPresent_, nextFrame_;
    std::vector<double> intervals_;
};

}  // namespace carom

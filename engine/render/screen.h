#pragma once

namespace carom {

// The size of the screen in pixels: the window's drawable size, or the offscreen picture in
// headless runs. Process-wide, like the display it stands for.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Set by the platform when the window opens or changes size, and by headless runs and tests.
    // Sizes below 1 pixel are kept at 1, so aspects stay finite.
    static void setSize(int width, int height);

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

}  // namespace carom

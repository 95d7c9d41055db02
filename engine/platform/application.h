#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/asset_root.h"

namespace carom {

class Scene;

struct WindowSettings {
    // In window points; on a high-DPI display the drawable has more pixels.
    int width = 540;
    int height = 960;
    std::string title = "Carom";
};

// Runs a scene: in a window at real time, or headless as fast as it can. Keeps the screen size
// (engine/render/screen.h) and the scene's Input fed, and tells the scene when the application
// goes to the background and comes back.
class Application {
public:
    Application(Scene& scene, AssetRoot root);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens a resizable, high-DPI aware window; false (with a log line) when SDL cannot.
    bool openWindow(const WindowSettings& settings);
    // No window: frames are drawn into memory, at width × height pixels, only when asked for.
    bool openHeadless(int width, int height);

    // Runs `ticks` ticks of 1/60 s. In a window: as real time asks (at most a few per frame),
    // drawing once per frame, stopping early if the window is closed. Headless: back to back.
    // Returns the number of ticks run.
    std::uint64_t run(std::uint64_t ticks);
    // In a window: runs until the window is closed. Headless: runs nothing (there is no end).
    std::uint64_t runUntilClosed();
    // Draws the scene as it stands and writes the frame to a PNG file; false (logged) on failure.
    bool screenshot(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace carom

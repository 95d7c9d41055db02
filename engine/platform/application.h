#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/asset_root.h"
#include "engine/platform/renderer_choice.h"

namespace carom {

class Scene;

struct WindowSettings {
    // In window points; on a high-DPI display the drawable has more pixels.
    int width = 540;
    int height = 960;
    std::string title = "Carom";
    RendererOption renderer = RendererOption::Auto;
};

class FrameStats;

// Runs a scene: in a window at real time, or headless as fast as it can. Keeps the screen size
// (engine/render/screen.h) and the scene's Input fed, and tells the scene when the application
// goes to the background and comes back.
class Application {
public:
    Application(Scene& scene, AssetRoot root);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens a resizable, high-DPI aware window; false (with a log line) when SDL cannot. Logs the
    // renderer chosen and how frames are paced. Call it before this process starts any thread of
    // its own (see GlProbe).
    bool openWindow(const WindowSettings& settings);
    // No window: frames are drawn into memory, at width × height pixels, only when asked for.
    bool openHeadless(int width, int height);

    // Runs `ticks` ticks of 1/60 s. In a window: as real time asks (at most a few per frame, so
    // the game keeps its speed when drawing falls behind), drawing once per frame, paced by vsync
    // or a 60 frames-per-second cap, stopping early if the window is closed. Headless: back to
    // back. Returns the number of ticks run.
    std::uint64_t run(std::uint64_t ticks);
    // In a window: runs until the window is closed. Headless: runs nothing (there is no end).
    std::uint64_t runUntilClosed();
    // Draws the scene as it stands and writes the frame to a PNG file; false (logged) on failure.
    bool screenshot(const std::string& path);
    // From now on, times every tick and every frame drawn in the window (see stats()).
    void collectStats();
    // What collectStats() gathered; empty before it is called.
    const FrameStats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace carom

#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_root.h"
#include "engine/render/picture.h"

struct SDL_Window;

namespace carom {

class Scene;

// Frames drawn into a window. The frame is drawn on the CPU, only where it changed (see
// FrameDrawer), so every renderer shows the same pixels: SDL's software renderer has them drawn
// straight into the window's surface and shows only the changed areas; any other (OpenGL, a
// graphics card) gets them in a texture, updated where they changed and drawn as one rectangle,
// two triangles a frame. Sizes are the drawable's pixels, which on a high-DPI display are more
// than the window's points.
class WindowTarget {
public:
    // ok() says whether SDL could make a renderer for the window (the reason is logged).
    WindowTarget(SDL_Window* window, const AssetRoot& root);
    ~WindowTarget();
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    bool ok() const { return impl_ != nullptr; }
    // SDL's name for the renderer ("opengl", "software", ...).
    std::string rendererName() const;
    // Whether the renderer says its present waits for the display (a claim: check it).
    bool vsync() const;
    // The drawable size in pixels, as of now.
    int width() const;
    int height() const;
    // Draws one frame of the scene into the back buffer; between ticks, never inside one.
    void render(const Scene& scene);
    // The window's pixels may have been lost (it was uncovered or resized): the next frame is
    // drawn and shown whole.
    void redrawAll();
    // The frame in the back buffer: call after render() and before present().
    Picture capture();
    void present();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace carom

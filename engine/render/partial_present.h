#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/pixel_area.h"

struct SDL_Window;

namespace carom {

// Shows parts of an OpenGL window's back buffer without swapping buffers (X11's
// GLX_MESA_copy_sub_buffer). With no swap the back buffer keeps what was drawn into it, so a frame
// draws only what changed and only that is copied to the window: where OpenGL is a software
// rasteriser, drawing the whole window once a frame costs more than everything else in the frame.
//
// The driver learns the window's new size only at a swap: after a resize the window is shown by
// swapping once before parts are copied again. A copy that still does not fit (the window
// resized again meanwhile) fails without ending the program, and lost() says so.
class PartialPresent {
public:
    // For a window whose renderer's OpenGL context is current; nothing where the window system
    // offers no such copy (another window system, EGL, a driver without the extension).
    static std::optional<PartialPresent> open(SDL_Window* window);

    // Copies the areas of the back buffer (pixels, y downwards, of a drawable `height` pixels
    // high) to the window, once what was drawn into them has landed.
    void show(const std::vector<PixelArea>& areas, int height) const;
    // Whether a copy failed since the last call: the window may not show its frame.
    bool lost() const;

private:
    // Copies the rectangle of OpenGL's window pixels (y upwards) at x, y of w × h.
    using Copy = std::function<void(int x, int y, int w, int h)>;
    explicit PartialPresent(Copy copy) : copy_(std::move(copy)) {}

    Copy copy_;
};

}  // namespace carom

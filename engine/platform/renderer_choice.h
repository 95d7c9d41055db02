#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace carom {

// Which of SDL's renderers draws the window: Auto picks SDL's software renderer where OpenGL is
// itself only a software rasteriser (it costs more than drawing on the CPU directly), and SDL's
// own choice everywhere else.
enum class RendererOption { Auto, Gl, Software };

// "auto", "gl" or "software"; nothing for any other text.
std::optional<RendererOption> rendererOptionFrom(std::string_view text);

// What to ask SDL for before the window's renderer is made.
struct RendererPlan {
    // SDL's renderer driver name; empty: leave the choice to SDL (and to SDL_RENDER_DRIVER).
    std::string driver;
    // The player asked: wins over SDL_RENDER_DRIVER.
    bool forced = false;
    // Why, for the log line after the renderer's name; empty when there is nothing to say.
    std::string reason;
};

// The name of the software rasteriser a GL_RENDERER string names ("llvmpipe", "softpipe",
// "Software Rasterizer"); nothing for a graphics card.
std::optional<std::string> softwareRasteriser(std::string_view glRenderer);

// Whether planRenderer will want the GL_RENDERER string: start asking early, it takes a while.
bool needsGlProbe(RendererOption option, const char* environmentDriver);

// Decides the renderer. `environmentDriver` is SDL_RENDER_DRIVER (null when unset): Auto leaves a
// set one alone. `probeGl` gives the GL_RENDERER string, or nothing when OpenGL could not be asked;
// it is only called when the answer matters.
RendererPlan planRenderer(RendererOption option, const char* environmentDriver,
                          const std::function<std::optional<std::string>()>& probeGl);

}  // namespace carom

/*
 * Turns the asked option, the SDL_RENDER_DRIVER value and the OpenGL renderer name into a plan, in
 * that order of precedence. An explicit option settles it, then a set variable; only Auto without
 * one calls the probe. A default plan, with no driver and no reason, leaves the choice to SDL.
 */
#include "engine/platform/renderer_choice.h"

#include <array>

namespace carom {

std::optional<RendererOption> rendererOptionFrom(std::string_view text) {
    if (text == "auto") return RendererOption::Auto;
    if (text == "gl") return RendererOption::Gl;
    if (text == "software") return RendererOption::Software;
    return std::nullopt;
}

std::optional<std::string> softwareRasteriser(std::string_view glRenderer) {
    // Mesa's three CPU drivers; each GL_RENDERER string starts with or holds its name.
    static constexpr std::array<std::string_view, 3> kNames = {"llvmpipe", "softpipe", "Software Rasterizer"};
    for (std::string_view name : kNames)
        if (glRenderer.find(name) != std::string_view::npos) return std::string(name);
    return std::nullopt;
}

bool needsGlProbe(RendererOption option, const char* environmentDriver) {
    // A variable set to an empty string counts as unset.
    return option == RendererOption::Auto && !(environmentDriver && *environmentDriver);
}

RendererPlan planRenderer(RendererOption option, const char* environmentDriver,
                          const std::function<std::optional<std::string>()>& probeGl) {
    if (option == RendererOption::Gl) return {"opengl", true, "as asked"};
    if (option == RendererOption::Software) return {"software", true, "as asked"};
    // With the explicit options gone, this branch means environmentDriver is neither null nor
    // empty, so it can be appended to a string.
    if (!needsGlProbe(option, environmentDriver))
        return {"", false, std::string("SDL_RENDER_DRIVER=") + environmentDriver};
    const std::optional<std::string> gl = probeGl();
    if (!gl) return {};
    if (std::optional<std::string> rasteriser = softwareRasteriser(*gl))
        return {"software", false, "OpenGL here is " + *rasteriser + ", a software rasteriser"};
    return {};
}

}  // namespace carom

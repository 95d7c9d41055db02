/*
 * Checks how the window renderer is chosen. softwareRasteriser picks a known software rasteriser's
 * name out of a GL renderer string, planRenderer turns the player's option, the SDL_RENDER_DRIVER
 * value and a probe into a plan, and needsGlProbe foretells whether that probe will be asked. No
 * real OpenGL is touched: the probe is a lambda returning the case's string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/renderer_choice.h"

namespace carom {
namespace {

TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirGlRendererString) {
    // The result is the short name found inside the string, as the plan's reason quotes it, not
    // the whole string with its version details.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "llvmpipe"},
        {"softpipe", "softpipe"},
        {"Mesa DRI Software Rasterizer", "Software Rasterizer"},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", std::nullopt},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [gl, rasteriser] : cases) EXPECT_EQ(softwareRasteriser(gl), rasteriser) << gl;
}

TEST(RendererChoice, ThePlayerThenSdlRenderDriverThenTheProbeDecide) {
    struct Case {
        RendererOption option;
        const char* environment;
        std::optional<std::string> gl;
        std::string driver;
        bool forced;
        std::string reason;
        bool probed;
    };
    // forced is true just for an explicit Gl or Software option, which also overrides the
    // environment. With Auto, SDL_RENDER_DRIVER=opengl leaves driver empty and only fills in the
    // reason.
    const std::vector<Case> cases = {
        {RendererOption::Auto, nullptr, "llvmpipe (LLVM 15.0.6, 256 bits)", "software", false,
         "OpenGL here is llvmpipe, a software rasteriser", true},
        {RendererOption::Auto, nullptr, "AMD Radeon RX 6600", "", false, "", true},
        {RendererOption::Auto, nullptr, std::nullopt, "", false, "", true},  // no OpenGL to ask
        {RendererOption::Auto, "", "softpipe", "software", false,
         "OpenGL here is softpipe, a software rasteriser", true},
        {RendererOption::Auto, "opengl", "llvmpipe", "", false, "SDL_RENDER_DRIVER=opengl", false},
        {RendererOption::Gl, nullptr, "llvmpipe", "opengl", true, "as asked", false},
        {RendererOption::Software, "opengl", "AMD Radeon RX 6600", "software", true, "as asked", false},
    };
    for (const Case& c : cases) {
        bool probed = false;
        // Records whether the plan asked, so a case fails if the probe runs when the answer is
        // already decided.
        const RendererPlan plan = planRenderer(c.option, c.environment, [&] {
            probed = true;
            return c.gl;
        });
        const std::string label = c.gl.value_or("no GL") + " / " + (c.environment ? c.environment : "unset");
        EXPECT_EQ(plan.driver, c.driver) << label;
        EXPECT_EQ(plan.forced, c.forced) << label;
        EXPECT_EQ(plan.reason, c.reason) << label;
        EXPECT_EQ(probed, c.probed) << label;
        EXPECT_EQ(needsGlProbe(c.option, c.environment), c.probed) << label;
    }
}

TEST(RendererChoice, OptionTexts) {
    EXPECT_EQ(rendererOptionFrom("auto"), RendererOption::Auto);
    EXPECT_EQ(rendererOptionFrom("gl"), RendererOption::Gl);
    EXPECT_EQ(rendererOptionFrom("software"), RendererOption::Software);
    // "opengl" is the driver name in a plan; the option's text is "gl".
    EXPECT_EQ(rendererOptionFrom("opengl"), std::nullopt);
}

}  // namespace
}  // namespace carom
